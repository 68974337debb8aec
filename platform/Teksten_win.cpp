/*
 * Holds the Windows example command in Dutch and English, with drive-letter paths.
 */
#include "platform/Teksten.h"

namespace rivamo::teksten {

// Paths are quoted because the folder names hold spaces.
const Tweetalig kVoorbeeldOpdracht{
    "Rivamo \"D:\\projecten\\Zumo routes\\Route.gpx\" "
    "\"D:\\Projecten\\Zumo Routes\\Temp\\RouteRV.gpx\" Tracks=Ja",
    "Rivamo \"D:\\projects\\Zumo routes\\Route.gpx\" "
    "\"D:\\Projects\\Zumo Routes\\Temp\\RouteRV.gpx\" Tracks=Yes"};

}  // namespace rivamo::teksten
