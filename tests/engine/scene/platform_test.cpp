// Which texts the platform hands to the desktop opener.
#include "engine/scene/platform.h"

#include <gtest/gtest.h>

namespace {

TEST(WebAddress, OnlyAbsoluteHttpAndHttpsAddressesWithoutSpacesOrControlsAreWebAddresses) {
    struct Case {
        const char* address;
        bool web;
    } cases[] = {
        {"https://a.b/c", true},
        {"http://a.b", true},
        {"https://example.com/path?q=1#top", true},
        {"https://пример.рф/", true},  // non-ASCII hosts go to the opener as they are
        {"", false},
        {"/x", false},
        {"a.b/c", false},
        {"file:///x", false},
        {"javascript:x", false},
        {"mailto:a@b.c", false},
        {"ftp://a.b", false},
        {"https:/a.b", false},
        {"https://", false},
        {"http:///x", false},
        {"https://?q", false},
        {"http://a b", false},
        {"https://a.b/c\n", false},
        {"https://a.b/\tc", false},
        {"https://a.b/\x7f", false},
        {" https://a.b", false},
        {"xhttps://a.b", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::isWebAddress(c.address), c.web) << '"' << c.address << '"';
}

}  // namespace
