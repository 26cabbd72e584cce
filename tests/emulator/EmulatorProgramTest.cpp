// The device emulator program as a script starts it in the background (no terminal, standard
// input closed or the null device) and as a user starts it in a terminal: it serves until a stop
// signal, and then ends at once with status 0 and leaves its port to the next run; what the
// command line makes of the device; bad command lines, a missing credential key and a port in
// use.

#include "emulator/EmulatorProcess.h"

#include "Domain/DeviceSummaryInfo.h"
#include "NewSDK/DeviceSessionManager.h"
#include "communication/CredentialKey.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace emu_program;

// The program accepts a key of exactly 36 printable characters, and this one has that length. The
// same key goes to the program through launch() and to the test process through SetUp, because the
// test logs in as a client of the device it started.
constexpr const char* kKey = "emulator-program-key-0123456789ABCDE";

// Builds the whole line, since the tests compare it for equality: a change to the program's
// wording, spacing or punctuation has to be made here too. With hangUpIgnored the ending no longer
// offers SIGHUP as a way to stop.
std::string servingLine(const std::string& kind, const std::string& id, const std::string& model,
                        const std::string& address, uint16_t port, const std::string& login, bool hangUpIgnored = false)
{
    return "device_emulator: serving " + kind + ", id " + id + ", model " + model + ", on " + address + " port " +
           std::to_string(port) + "; login " + login + "; stop with " +
           (hangUpIgnored ? "Ctrl+C or SIGTERM (SIGHUP ignored)" : "Ctrl+C, SIGTERM or SIGHUP");
}

// Used where nothing is expected to happen: there is no event to wait for, so the test gives a
// wrong exit time to show and then looks at the process.
void pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class EmulatorProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The key is state of the process and not of the fixture object, so it is set before each
        // test and TearDown clears it again.
        setCredentialKey(kKey);
        DeviceSessionManager::instance().setHeartbeatThreadEnabled(false);
    }
    void TearDown() override { clearCredentialKey(); }

    // Fills in what the launches share. A test that needs another key or an ignored signal changes
    // the returned value before passing it to start().
    static Launch launch(const std::vector<std::string>& arguments, Input input = Input::Closed)
    {
        Launch l;
        l.arguments = arguments;
        l.key = kKey;
        l.input = input;
        return l;
    }

    // The summary of the device, read on a session logged in with the login; its device
    // identifier is empty when the login fails.
    static DeviceSummaryInfo summaryAfterLogin(const std::string& address, uint16_t port,
                                               const std::string& user = "admin", const std::string& password = "admin")
    {
        DeviceSummaryInfo summary;
        DeviceSession session(address, port, user, password);
        // A summary call that fails may have filled in some fields, so the result is replaced with
        // a fresh one. Callers can then take an empty identifier to mean failure, whether the
        // login or the query failed.
        if (session.open && session.controller.getDeviceSummaryInfo(summary) != 0)
            summary = DeviceSummaryInfo();
        return summary;
    }

    // Stops a serving program with the signal: it ends with status 0 within the deadline and
    // says so.
    static void expectStops(EmulatorProcess& program, int signal, const std::string& name)
    {
        // A fatal assertion in this helper returns from the helper alone; the calling test records
        // the failure and goes on with its next statement.
        ASSERT_TRUE(program.signal(signal));
        expectEnds(program, name);
    }
    // Split from expectStops for the stop that is typed into a terminal, where there is no signal
    // to send from here. The name must be the one the program prints, as it is compared as part of
    // the output.
    static void expectEnds(EmulatorProcess& program, const std::string& name)
    {
        int status = -1;
        ASSERT_TRUE(program.waitEnd(status)) << "still running after " << name;
        EXPECT_TRUE(exitedWith(status, 0)) << name << ": status " << status;
        // waitServing has already taken the serving line, so an exact match here also proves that
        // nothing else was printed between serving and stopping.
        EXPECT_EQ(program.restOfOutput(), "device_emulator: stopped (" + name + ")\n");
        EXPECT_EQ(program.errorOutput(), "");
    }
};

TEST_F(EmulatorProgram, ServesWhateverItsInputUntilAStopSignal)
{
    struct Case {
        const char* what;
        Input input;
        int ignored;       // ignored at its start; 0: none
        int sent;          // sent while it serves, which it stays serving after; 0: none
        const char* typed; // typed into its terminal while it serves
        int stop;          // 0: Ctrl+C typed into its terminal
        const char* stopName;
    };
    // The nohup row both ignores SIGHUP at the start and sends it while the program serves, then
    // needs SIGTERM to end it. The row with SIGINT ignored sends nothing in between, because there
    // SIGINT itself must still stop the program.
    const Case cases[] = {
        {"input closed, stopped with SIGTERM", Input::Closed, 0, 0, "", SIGTERM, "SIGTERM"},
        {"input the null device, stopped with SIGINT", Input::NullDevice, 0, 0, "", SIGINT, "SIGINT"},
        {"input closed, its terminal gone", Input::Closed, 0, 0, "", SIGHUP, "SIGHUP"},
        {"started under nohup: SIGHUP leaves it serving", Input::NullDevice, SIGHUP, SIGHUP, "", SIGTERM, "SIGTERM"},
        {"a background command of a script, SIGINT ignored at its start: SIGINT still stops it", Input::NullDevice,
         SIGINT, 0, "", SIGINT, "SIGINT"},
        {"in a terminal: a line and the end of input (Ctrl+D) leave it serving, Ctrl+C stops it", Input::Terminal, 0, 0,
         "quit\n\x04", 0, "SIGINT"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string address = "127.0.71." + std::to_string(++n);
        EmulatorProcess program;
        Launch l = launch({"--address", address}, c.input);
        // Has to be set before start(), as it describes the signal state the program begins with.
        if (c.ignored != 0)
            l.ignored = {c.ignored};
        ASSERT_TRUE(program.start(l));
        std::string line;
        uint16_t port = 0;
        ASSERT_TRUE(program.waitServing(line, port)) << line << program.errorOutput();
        // Just an ignored SIGHUP alters the line. The case with SIGINT ignored still expects
        // Ctrl+C to be offered, since the program takes that signal back.
        EXPECT_EQ(line, servingLine("a camera (type 1)", "EMU0000001", "EMU-IPC-1", address, port, "admin / admin",
                                    c.ignored == SIGHUP));

        // Its standard input has ended long ago; it still serves.
        pause(300);
        ASSERT_TRUE(program.running());
        // A process that runs may still have stopped answering, so a full login and query is made
        // as well.
        EXPECT_EQ(summaryAfterLogin(address, port).getDeviceId(), "EMU0000001");
        if (c.sent != 0 || c.typed[0] != '\0') {
            // A case uses either a signal or typed text; if a row gave both, the signal would be
            // sent and the text left out.
            ASSERT_TRUE(c.sent != 0 ? program.signal(c.sent) : program.type(c.typed));
            pause(300);
            ASSERT_TRUE(program.running());
            EXPECT_EQ(summaryAfterLogin(address, port).getDeviceId(), "EMU0000001");
        }
        if (c.stop != 0) {
            expectStops(program, c.stop, c.stopName);
        } else {
            // Character 3 is what Ctrl+C types. The terminal turns it into SIGINT, which is why
            // the row expects that name although its stop field is 0.
            ASSERT_TRUE(program.type("\x03"));
            expectEnds(program, c.stopName);
        }

        // The next run takes the same address and port at once.
        EmulatorProcess next;
        // The first run reported its port and has just ended, so asking for that same port fails
        // if the address is not free again at once.
        ASSERT_TRUE(next.start(launch({"--address", address, "--port", std::to_string(port)})));
        uint16_t again = 0;
        ASSERT_TRUE(next.waitServing(line, again)) << next.errorOutput();
        EXPECT_EQ(again, port);
        expectStops(next, SIGTERM, "SIGTERM");
    }
}

TEST_F(EmulatorProgram, TheCommandLineGivesTheKindIdentityAndLogin)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* kind;
        int type;
        const char* id;
        const char* model;
        const char* user;
        const char* password;
        const char* shownLogin;
    };
    // The rows leave out different options to show the defaults: type 5 alone gives EMU0000002 and
    // EMU-NVR-1, while a given model leaves the default identifier in place. A password given on
    // the command line is replaced by a fixed phrase in the serving line.
    const Case cases[] = {
        {{"--type", "5"}, "a recorder (type 5)", 5, "EMU0000002", "EMU-NVR-1", "admin", "admin", "admin / admin"},
        {{"--type", "4", "--id", "CAM-7", "--model", "IPC-4"}, "a camera (type 4)", 4, "CAM-7", "IPC-4", "admin",
         "admin", "admin / admin"},
        {{"--type", "5", "--model", "NVR-X", "--user", "installer", "--password", "s3cret"}, "a recorder (type 5)", 5,
         "EMU0000002", "NVR-X", "installer", "s3cret", "installer / (the password given)"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string address = "127.0.71." + std::to_string(20 + ++n);
        SCOPED_TRACE(address);
        std::vector<std::string> arguments = {"--address", address};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        EmulatorProcess program;
        ASSERT_TRUE(program.start(launch(arguments)));
        std::string line;
        uint16_t port = 0;
        ASSERT_TRUE(program.waitServing(line, port)) << line << program.errorOutput();
        EXPECT_EQ(line, servingLine(c.kind, c.id, c.model, address, port, c.shownLogin));

        // Reads the identity back over a session, so the options are shown to reach the device
        // itself and not just the printed line.
        const DeviceSummaryInfo summary = summaryAfterLogin(address, port, c.user, c.password);
        EXPECT_EQ(summary.getDeviceId(), c.id);
        EXPECT_EQ(summary.getDeviceType(), c.type);
        EXPECT_EQ(summary.getProductModel(), c.model);
        // Skipped for the default user, whose login is meant to succeed. Otherwise the empty
        // identifier shows that the given login replaces the default one and is not added to it.
        if (std::string(c.user) != "admin")
            EXPECT_EQ(summaryAfterLogin(address, port).getDeviceId(), "") << "the default login is not taken";
        expectStops(program, SIGTERM, "SIGTERM");
    }
}

TEST_F(EmulatorProgram, BadCommandLinesAreRefusedWithTheUsage)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Several values sit one step outside their range: ports 0 and 65536, a downtime of 600001 and
    // a user of 65 characters. The port 30001x starts with a valid number, so it shows that the
    // whole text must be numeric.
    const Case cases[] = {
        {{"--bogus", "1"}, "unknown option --bogus"},
        {{"127.0.0.2"}, "unknown option 127.0.0.2"},
        {{"--address", "127.0.71.40", "--port"}, "the option --port needs a value"},
        {{"--port", "0"}, "the port 0 is not a number from 1 to 65535"},
        {{"--port", "65536"}, "the port 65536 is not a number from 1 to 65535"},
        {{"--port", "30001x"}, "the port 30001x is not a number from 1 to 65535"},
        {{"--port", "-1"}, "the port -1 is not a number from 1 to 65535"},
        {{"--type", "3"}, "the device type 3 is none of 1, 4 (a camera) and 5 (a recorder)"},
        {{"--type", "NVR"}, "the device type NVR is none of 1, 4 (a camera) and 5 (a recorder)"},
        {{"--address", "10.0.0.1"}, "the address 10.0.0.1 is not a loopback address (127.0.0.0/8)"},
        {{"--address", "localhost"}, "the address localhost is not a loopback address (127.0.0.0/8)"},
        {{"--restart-downtime", "600001"},
         "the restart downtime 600001 is not a number of milliseconds from 0 to 600000"},
        {{"--model", ""}, "the value of --model must be 1 to 64 printable characters"},
        {{"--id", "CAM\n1"}, "the value of --id must be 1 to 64 printable characters"},
        {{"--user", std::string(65, 'u')}, "the value of --user must be 1 to 64 printable characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EmulatorProcess program;
        ASSERT_TRUE(program.start(launch(c.arguments)));
        int status = -1;
        ASSERT_TRUE(program.waitEnd(status));
        EXPECT_TRUE(exitedWith(status, 2)) << status;
        const std::string error = program.errorOutput();
        // rfind with position 0 can match at the start alone, so this is a prefix test: the
        // message and the start of the usage are fixed, and the option list after it may change
        // freely.
        EXPECT_EQ(error.rfind(std::string("device_emulator: ") + c.message + "\nusage: device_emulator ", 0), 0u)
            << error;
        EXPECT_EQ(program.restOfOutput(), "");
    }

    // Help that was asked for is no error: the usage goes to standard output with status 0, where
    // a refusal writes it to the error output with status 2.
    EmulatorProcess help;
    ASSERT_TRUE(help.start(launch({"--help"})));
    int status = -1;
    ASSERT_TRUE(help.waitEnd(status));
    EXPECT_TRUE(exitedWith(status, 0)) << status;
    EXPECT_EQ(help.restOfOutput().rfind("usage: device_emulator ", 0), 0u);
}

TEST_F(EmulatorProgram, ItDoesNotStartWithoutAKeyOrOnAPortInUse)
{
    struct Case {
        const char* key;
        const char* says;
    };
    const Case keys[] = {
        {"", "The credential key is not set: set QUILLFEN_CREDENTIAL_KEY"},
        {"too-short", "is malformed: it must be exactly 36 printable ASCII characters"},
    };
    for (const Case& c : keys) {
        SCOPED_TRACE(c.says);
        EmulatorProcess program;
        Launch l = launch({"--address", "127.0.71.41"});
        l.key = c.key;
        ASSERT_TRUE(program.start(l));
        int status = -1;
        ASSERT_TRUE(program.waitEnd(status));
        // Status 1 means that a valid command line could not be served, as distinct from 2 for a
        // bad one.
        EXPECT_TRUE(exitedWith(status, 1)) << status;
        const std::string error = program.errorOutput();
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find("too-short"), std::string::npos) << "the key is not shown";
        EXPECT_EQ(program.restOfOutput(), "");
    }

    // A second device on the address and port of one that serves: refused, the first serves on.
    const std::string address = "127.0.71.42";
    EmulatorProcess first;
    ASSERT_TRUE(first.start(launch({"--address", address})));
    std::string line;
    uint16_t port = 0;
    ASSERT_TRUE(first.waitServing(line, port)) << first.errorOutput();
    EmulatorProcess second;
    // Uses the port the first program reported, so the clash is certain and does not rest on a
    // fixed number being in use.
    ASSERT_TRUE(second.start(launch({"--address", address, "--port", std::to_string(port)})));
    int status = -1;
    ASSERT_TRUE(second.waitEnd(status));
    EXPECT_TRUE(exitedWith(status, 1)) << status;
    EXPECT_EQ(second.errorOutput(), "device_emulator: cannot listen on " + address + " port " + std::to_string(port) +
                                        " (in use, or not an address of this machine)\n");
    EXPECT_EQ(second.restOfOutput(), "");
    EXPECT_TRUE(first.running());
    // The login is answered by the first program, as the second has already ended.
    EXPECT_EQ(summaryAfterLogin(address, port).getDeviceId(), "EMU0000001");
    expectStops(first, SIGTERM, "SIGTERM");
}

} // namespace
