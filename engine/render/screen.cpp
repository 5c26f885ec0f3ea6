/*
 * Keeps the process-wide size in a function-local static, whose first use also registers the reset
 * that restores the default.
 */
#include "engine/render/screen.h"

#include "engine/core/instance.h"

namespace engine {

namespace {

PixelSize& current() {
    static PixelSize size = [] {
        ProcessReset::add([] { current() = Screen::kDefaultSize; });
        return Screen::kDefaultSize;
    }();
    return size;
}

}  // namespace

PixelSize Screen::size() { return current(); }

void Screen::setSize(PixelSize size) { current() = size; }

}  // namespace engine
