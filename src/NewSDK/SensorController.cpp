/*
 * Sends numbered sensor commands for one channel and turns their text replies into strings or
 * numbers. The SensorController versions do nothing and answer 0; the RemoteSensorController
 * versions choose a helper by the shape of the request and reply, and each helper ends in
 * callCommand on the session. Numbers travel as decimal text, written by decimal and read back by
 * readDecimal. Output arguments are written only when the command's result is 0.
 */
#include "NewSDK/SensorController.h"

#include "Domain/Commands/ImageBodies.h"
#include "Domain/Records/ValueRecords.h"
#include "NewSDK/CommandTemplates.h"

#include <climits>
#include <cstdlib>

namespace {

// The decimal form of a number, as "%d" writes it.
std::string decimal(int32_t number) { return std::to_string(number); }

// Leading blanks and a sign are accepted, reading stops at the first other character, and a
// text without leading digits gives 0; values beyond 32 bits stop at the nearest limit.
int32_t readDecimal(const std::string& text)
{
    // strtoll stops at its own 64-bit limits, so even a text of thirty digits reaches the checks
    // below. "3000000000" gives 2147483647 and "12abc" gives 12.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

} // namespace

SensorController::~SensorController() = default;

// These defaults leave their output arguments as they were, so a 0 from the base class does not
// show that a value was read.
int SensorController::readText19005(std::string&) { return 0; }
int SensorController::readText19013(std::string&) { return 0; }
int SensorController::readTextForNumber19017(std::string&, int32_t) { return 0; }
int SensorController::readTextForNumber19015(std::string&, int32_t) { return 0; }
int SensorController::setSchemeParameters(const std::string&) { return 0; }
int SensorController::exchangeText19007(const std::string&, std::string&) { return 0; }
int SensorController::getSchemeParameters(std::string&) { return 0; }
int SensorController::trigger19011() { return 0; }
int SensorController::trigger19019() { return 0; }
int SensorController::trigger19012() { return 0; }
void SensorController::reserved() {}
int SensorController::selectScheme(int32_t) { return 0; }
int SensorController::readNumber19020(int32_t&) { return 0; }
int SensorController::setCurrentScheme(int32_t) { return 0; }
int SensorController::getCurrentScheme(int32_t&) { return 0; }
int SensorController::readNumberForNumber19034(int32_t, int32_t&) { return 0; }

// For commands that need nothing but the channel and whose answer is just the result code.
int RemoteSensorController::sendChannel(int32_t command)
{
    ChannelId channel;
    channel.setId(m_channel);
    return callCommand(session(), command, channel);
}

int RemoteSensorController::sendText(int32_t command, const std::string& text, std::string* reply)
{
    EtParameters request;
    request.setParameters(text);
    request.setChannelId(m_channel);
    // A null reply selects the callCommand form without an output body; callers that want the text
    // must pass a string.
    if (reply == nullptr)
        return callCommand(session(), command, request);
    EtParameters answer;
    const int result = callCommand(session(), command, output(answer), request);
    if (result == 0)
        *reply = answer.getParameters();
    return result;
}

int RemoteSensorController::sendTextForNumber(int32_t command, const std::string& text, int32_t& number)
{
    std::string reply;
    const int result = sendText(command, text, &reply);
    // A reply without leading digits still counts as success and sets number to 0.
    if (result == 0)
        number = readDecimal(reply);
    return result;
}

// Unlike sendText, the request body is a bare ChannelId with no parameter text, though the answer
// is still read as EtParameters.
int RemoteSensorController::readChannelText(int32_t command, std::string& text)
{
    ChannelId channel;
    channel.setId(m_channel);
    EtParameters answer;
    const int result = callCommand(session(), command, output(answer), channel);
    if (result == 0)
        text = answer.getParameters();
    return result;
}

int RemoteSensorController::readText19005(std::string& text) { return readChannelText(19005, text); }

int RemoteSensorController::readText19013(std::string& text) { return readChannelText(19013, text); }

// The output comes first in the signature but the number is what is sent: 7 goes out as the text
// "7", and the reply is returned as text without conversion.
int RemoteSensorController::readTextForNumber19017(std::string& text, int32_t number)
{
    return sendText(19017, decimal(number), &text);
}

int RemoteSensorController::readTextForNumber19015(std::string& text, int32_t number)
{
    return sendText(19015, decimal(number), &text);
}

int RemoteSensorController::setSchemeParameters(const std::string& text) { return sendText(19009, text, nullptr); }

int RemoteSensorController::exchangeText19007(const std::string& text, std::string& reply)
{
    return sendText(19007, text, &reply);
}

// Shares command 19007 with exchangeText19007, so a change to how that command is sent has to suit
// both.
int RemoteSensorController::getSchemeParameters(std::string& text) { return sendText(19007, "", &text); }

int RemoteSensorController::trigger19011() { return sendChannel(19011); }

int RemoteSensorController::trigger19019() { return sendChannel(19019); }

int RemoteSensorController::trigger19012() { return sendChannel(19012); }

int RemoteSensorController::selectScheme(int32_t scheme) { return sendText(19022, decimal(scheme), nullptr); }

int RemoteSensorController::readNumber19020(int32_t& number) { return sendTextForNumber(19020, "", number); }

// Writes with 19025, while getCurrentScheme reads with 19023 and selectScheme sends 19022; the
// three numbers are not interchangeable.
int RemoteSensorController::setCurrentScheme(int32_t scheme) { return sendText(19025, decimal(scheme), nullptr); }

int RemoteSensorController::getCurrentScheme(int32_t& scheme) { return sendTextForNumber(19023, "", scheme); }

// Converts in both directions: 7 is sent as "7", and a reply of "12" puts 12 in result.
int RemoteSensorController::readNumberForNumber19034(int32_t number, int32_t& result)
{
    return sendTextForNumber(19034, decimal(number), result);
}
