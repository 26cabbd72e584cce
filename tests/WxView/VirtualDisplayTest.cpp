// The window tests' display lets in every client that comes, also one that comes just as the
// last one leaves (as a program started by a test comes right after the test's own check of the
// display, or after the program of the test before): a server that reset itself at that moment
// cut such a client off, and the program then found no display. And a display stays its own
// test's while other displays start and stop beside it.

#include <gtest/gtest.h>

#include "WxView/VirtualDisplay.h"
#include "WxView/WxTestSupport.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <string>

TEST(VirtualDisplay, AClientComingAsTheLastOneLeavesIsLetIn)
{
    VirtualDisplay display;
    std::string whyNot;
    if (!display.start(whyNot))
        WXTEST_NO_DISPLAY(whyNot);
    int refused = 0;
    for (int round = 0; round < 150; ++round) {
        Display* leaving = XOpenDisplay(nullptr);
        if (!leaving) {
            ++refused;
            continue;
        }
        XCloseDisplay(leaving);
        Display* coming = XOpenDisplay(nullptr);
        if (coming)
            XCloseDisplay(coming);
        else
            ++refused;
    }
    EXPECT_EQ(refused, 0) << "of 300 connections";
}

// A second display started beside the first (by the same process, which tries the same numbers
// first, as another test's process may) takes a number of its own: the first keeps letting
// clients in, also after the second has gone. A second server on the first one's number took its
// socket over, and when it went, the first could no longer be reached.
TEST(VirtualDisplay, ADisplayStartedBesideAnotherTakesANumberOfItsOwn)
{
    VirtualDisplay first;
    std::string whyNot;
    if (!first.start(whyNot))
        WXTEST_NO_DISPLAY(whyNot);
    const std::string firstName = std::getenv("DISPLAY");
    {
        VirtualDisplay second;
        ASSERT_TRUE(second.start(whyNot)) << whyNot;
        EXPECT_NE(std::getenv("DISPLAY"), firstName);
    }
    setenv("DISPLAY", firstName.c_str(), 1);
    Display* client = XOpenDisplay(firstName.c_str());
    EXPECT_NE(client, nullptr) << firstName << " lets no client in";
    if (client)
        XCloseDisplay(client);
}
