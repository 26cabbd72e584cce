#pragma once
// Small helpers shared by the element handle, kit and mapper tests.

#include "DomainXml/DomainXmlNode.h"
#include "Technic/DebugPrint.h"

#include <gtest/gtest.h>

#include <string>

namespace xml_test {

using NodePtr = SafePointer<DomainXmlNode>;

inline NodePtr node(const char* name)
{
    return NodePtr(new DomainXmlNode(name));
}

inline std::string print(const NodePtr& n)
{
    std::string text;
    EXPECT_TRUE(DomainXmlNode::toXmlString(n, text));
    return text;
}

inline NodePtr parse(const std::string& text)
{
    NodePtr n;
    EXPECT_TRUE(DomainXmlNode::fromXmlString(text, n)) << text;
    return n;
}

// The mappers' lines while it lives: it collects what they hand to the levelled debug
// print, and takes standard output, which must stay empty (the lines are held back there).
// One made while another lives shares the outer one's collection: it answers the lines
// given since it was made, and the outer one still answers them all.
class MapperLines {
public:
    MapperLines()
    {
        if (depth()++ > 0) {
            m_start = collected().size();
            m_capturing = false;
            return;
        }
        collected().clear();
        m_previous = setDebugPrintObserver(&collect);
        testing::internal::CaptureStdout();
        m_outermost = true;
    }
    ~MapperLines()
    {
        --depth();
        if (!m_outermost)
            return;
        if (m_capturing)
            testing::internal::GetCapturedStdout();
        setDebugPrintObserver(m_previous);
    }
    MapperLines(const MapperLines&) = delete;
    MapperLines& operator=(const MapperLines&) = delete;

    // The lines so far, all at level 3; checks that none of them reached standard output.
    std::string take()
    {
        if (m_capturing) {
            m_capturing = false;
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        }
        return collected().substr(m_start);
    }

private:
    static std::string& collected()
    {
        static std::string lines;
        return lines;
    }
    static int& depth()
    {
        static int live = 0;
        return live;
    }
    static void collect(int level, const char* text)
    {
        EXPECT_EQ(level, 3) << text;
        collected() += text;
    }

    DebugPrintObserver m_previous = nullptr;
    bool m_capturing = true;
    bool m_outermost = false;
    std::size_t m_start = 0;
};

} // namespace xml_test
