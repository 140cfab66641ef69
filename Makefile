# Thin, over CMake's presets. Every target first installs the Debian packages that it lacks.
.PHONY: all play test bench sounds format lint clean

SOURCES = $(shell find $(wildcard src tools tests bench examples) -name '*.cpp' -o -name '*.h')

all:
	@tools/setup.sh tools/packages/build.txt
	cmake --preset release
	cmake --build --preset release

play: all
	build/quillobar

test:
	@tools/setup.sh tools/packages/build.txt tools/packages/test.txt
	cmake --preset test
	cmake --build --preset test
	ctest --preset test --parallel $(shell nproc)
	cmake --preset tsan
	cmake --build --preset tsan
	ctest --preset tsan

# The desktop game is timed in a window: on a virtual display when there is no other.
bench: all
	@tools/setup.sh tools/packages/bench.txt
	cmake --build --preset release --target benchmark
	$(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x1024x24") build/benchmark

sounds:
	@tools/setup.sh art/sounds/packages.txt
	/usr/bin/python3 -B art/sounds/recipes/render.py

format:
	@tools/setup.sh tools/packages/style.txt
	@clang-format -i $(SOURCES)

lint:
	@tools/setup.sh tools/packages/build.txt tools/packages/test.txt tools/packages/style.txt
	cmake --preset test
	@clang-format --dry-run -Werror $(SOURCES)
	run-clang-tidy -quiet -p build/test '$(CURDIR)/(src|tools)/'

clean:
	rm -rf build
