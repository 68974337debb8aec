#include "platform/Teksten.h"

namespace rivamo::teksten {

// As installed the program is called in lower case; paths as a Linux user has them.
const Tweetalig kVoorbeeldOpdracht{
    "rivamo \"$HOME/Zumo routes/Route.gpx\" \"$HOME/Zumo routes/Temp/RouteRV.gpx\" Tracks=Ja",
    "rivamo \"$HOME/Zumo routes/Route.gpx\" \"$HOME/Zumo routes/Temp/RouteRV.gpx\" Tracks=Yes"};

}  // namespace rivamo::teksten
