#pragma once
// Small helpers shared by the element handle, kit and mapper tests.

#include "DomainXml/DomainXmlNode.h"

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

} // namespace xml_test
