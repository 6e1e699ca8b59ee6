# make demo  - install what is missing, build, and play the sample project
# make test  - install what is missing, build (with sanitizers) and run every test
# make bench - build without sanitizers and run the benchmarks
# make fuzz  - run every fuzz target for FUZZ_SECONDS (default 600) with fresh seeds, growing the
#              corpus, then report each target's line coverage

PACKAGES := cmake g++ make pkg-config git \
  qt6-base-dev qt6-webengine-dev qt6-multimedia-dev qt6-speech-dev qt6-speech-flite-plugin \
  libx11-dev libxrandr-dev libxss-dev libxfixes-dev libjpeg62-turbo-dev zlib1g-dev libespeak-ng-dev libgtest-dev libgmock-dev libbenchmark-dev \
  gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-libav \
  fonts-liberation2 fonts-dejavu-core xvfb xdotool x11-apps x11-utils imagemagick poppler-utils ffmpeg \
  clang libclang-rt-dev llvm

BUILD ?= build
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_COVERAGE_BUILD ?= build-fuzz-coverage
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 4
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build test demo bench clean fuzz-build fuzz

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

test: build fuzz-build
	tools/run-tests $(BUILD) $(JOBS)
	@if [ -d $(FUZZ_BUILD)/tests/fuzz ]; then tools/run-fuzz smoke $(FUZZ_BUILD) $(FUZZ_JOBS); \
	else echo "fuzz targets not built (no clang): the fuzz smoke run is skipped"; fi

# The fuzz targets build with clang, in a build folder of their own; without clang they are skipped.
fuzz-build: deps
	@if command -v clang++ > /dev/null; then \
	  cmake -S . -B $(FUZZ_BUILD) -DQEL_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ && \
	  cmake --build $(FUZZ_BUILD) -j $(JOBS); \
	else echo "clang++ not found: the fuzz targets are not built"; fi

fuzz: fuzz-build
	tools/run-fuzz long $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)
	cmake -S . -B $(FUZZ_COVERAGE_BUILD) -DQEL_FUZZ=ON -DQEL_FUZZ_COVERAGE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_COVERAGE_BUILD) -j $(JOBS)
	tools/run-fuzz coverage $(FUZZ_COVERAGE_BUILD) $(FUZZ_JOBS)

demo: build
	tools/run-demo $(BUILD)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DQEL_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	for b in $(BENCH_BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(FUZZ_COVERAGE_BUILD)
