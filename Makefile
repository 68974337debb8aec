# Rivamo: `make run` builds and runs the program's main job, `make test` builds and runs every
# test. Both install the Debian packages that are missing first (as root, or through sudo).

BUILD ?= build
PACKAGES := cmake ninja-build g++ make libgtest-dev libgmock-dev
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: all deps build run test clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j2

# Converts the example route in a folder of its own, so the work file and the result stay there.
run: build
	@rm -rf $(BUILD)/example && mkdir -p $(BUILD)/example && cp examples/route.gpx $(BUILD)/example/
	@cd $(BUILD)/example && ../rivamo route.gpx
	@echo "Converted examples/route.gpx into: $(BUILD)/example/route Rivamoged.gpx"

test: build
	cd $(BUILD) && ctest --output-on-failure -j2

clean:
	rm -rf $(BUILD)
