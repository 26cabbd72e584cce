// The program exports the address utility from itself: a probe loaded into the running program
// finds every entry point there with dlsym and can call through them.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Runs the program with the probe loaded into it; its standard output and error.
std::string runProgramWithProbe()
{
    // A sanitized program wants its runtime first among the libraries; the probe comes first.
    std::string sanitizerOptions = std::getenv("ASAN_OPTIONS") != nullptr ? std::getenv("ASAN_OPTIONS") : "";
    sanitizerOptions += (sanitizerOptions.empty() ? "" : ":") + std::string("verify_asan_link_order=0");
    const std::string command = "ASAN_OPTIONS='" + sanitizerOptions + "' LD_PRELOAD='" QF_EXPORT_PROBE "' '" QF_PROGRAM
                                "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    char buffer[512];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    pclose(pipe);
    return output;
}

TEST(IPToolExport, TheRunningProgramExportsEveryEntryPoint)
{
    const std::string output = runProgramWithProbe();
    EXPECT_NE(output.find("export probe: 16 of 16 entry points in the program\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("missing"), std::string::npos) << output;
    EXPECT_NE(output.find("export probe: checkIPAddress(10.0.0.5) answers true with type 1\n"), std::string::npos)
        << output;
}

} // namespace
