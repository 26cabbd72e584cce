#pragma once
// Helpers of the analysis and fisheye mapper tests: write a record with a mapper's
// element writer and print it, read a text with its element reader and keep what it
// printed.

#include "DomainXml/XmlTestHelpers.h"
#include "DomainXml/IDomainXml.h"

#include <gtest/gtest.h>

#include <string>

namespace analysis_test {

using xml_test::NodePtr;
using xml_test::node;
using xml_test::parse;
using xml_test::print;

// The element that M's element writer fills from the record, printed.
template <class M, class R>
std::string written(const R& record, const char* tag)
{
    NodePtr n = node(tag);
    EXPECT_TRUE(M().createDomainXmlNode(record, n)) << tag;
    return print(n);
}

// What one element reader answered and printed.
struct Read {
    bool ok;
    std::string printed;
};

template <class M, class R>
Read readInto(const std::string& text, R& record)
{
    NodePtr n = parse(text);
    testing::internal::CaptureStdout();
    const bool ok = M().parseDomainXmlNode(n, record);
    return Read{ok, testing::internal::GetCapturedStdout()};
}

// The same through the mapper's virtual reader, as the codec calls it.
template <class M>
Read readAny(const std::string& text, BaseDomain& record)
{
    NodePtr n = parse(text);
    testing::internal::CaptureStdout();
    M mapper;
    IDomainXml& any = mapper;
    const bool ok = any.parseDomainXmlNode(n, record);
    return Read{ok, testing::internal::GetCapturedStdout()};
}

} // namespace analysis_test
