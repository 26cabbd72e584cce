// The window tests' display lets in every client that comes, also one that comes just as the
// last one leaves (as a program started by a test comes right after the test's own check of the
// display, or after the program of the test before): a server that reset itself at that moment
// cut such a client off, and the program then found no display.

#include <gtest/gtest.h>

#include "WxView/VirtualDisplay.h"
#include "WxView/WxTestSupport.h"

#include <X11/Xlib.h>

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
