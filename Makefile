# make demo  - install what is missing, build, and play the sample project
# make test  - install what is missing, build (with sanitizers) and run every test
# make bench - build without sanitizers and run the benchmarks

PACKAGES := cmake g++ make pkg-config git \
  qt6-base-dev qt6-webengine-dev qt6-multimedia-dev qt6-speech-dev qt6-speech-flite-plugin \
  libx11-dev libxrandr-dev libxss-dev libxfixes-dev libjpeg62-turbo-dev zlib1g-dev libespeak-ng-dev libgtest-dev libgmock-dev libbenchmark-dev \
  gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-libav \
  fonts-liberation2 fonts-dejavu-core xvfb xdotool x11-apps x11-utils imagemagick poppler-utils ffmpeg

BUILD ?= build
BENCH_BUILD ?= build-bench
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build test demo bench clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DQEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	tools/run-tests $(BUILD) $(JOBS)

demo: build
	tools/run-demo $(BUILD)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DQEL_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	for b in $(BENCH_BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(BENCH_BUILD)
