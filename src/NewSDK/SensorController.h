#pragma once
// The image-sensor commands 19005 to 19034 of an IP camera. SensorController declares the
// operations and answers each with 0 without doing anything (outputs untouched);
// RemoteSensorController sends each as one command over the attached session, with the
// controller's channel (0) in a ChannelId body or in an EtParameters body beside a text, and
// takes the text of the reply's EtParameters (or that text read as a decimal number).
//
// Results of RemoteSensorController (SDKResult): 0; kNoSession without an attached session (or a
// closed one); kNoMatchingReply when the reply lacks its Result or, for an operation with an
// output, its Parameters; kNotInResponseTable for a command the command-response table does not
// pair (19034); the session's, the transport's
// and the device's codes unchanged. Outputs are set only on success.

#include "NewSDK/BaseController.h"

#include <cstdint>
#include <string>

class SensorController : public BaseController {
public:
    ~SensorController() override;

    virtual int readText19005(std::string& text);
    virtual int readText19013(std::string& text);
    virtual int readTextForNumber19017(std::string& text, int32_t number);
    virtual int readTextForNumber19015(std::string& text, int32_t number);
    virtual int setSchemeParameters(const std::string& text);
    virtual int exchangeText19007(const std::string& text, std::string& reply);
    virtual int getSchemeParameters(std::string& text);
    virtual int trigger19011();
    virtual int trigger19019();
    virtual int trigger19012();
    // Sends nothing and answers nothing, in every sensor controller.
    virtual void reserved();
    virtual int selectScheme(int32_t scheme);
    virtual int readNumber19020(int32_t& number);
    virtual int setCurrentScheme(int32_t scheme);
    virtual int getCurrentScheme(int32_t& scheme);
    virtual int readNumberForNumber19034(int32_t number, int32_t& result);
};

class RemoteSensorController : public SensorController {
public:
    int readText19005(std::string& text) override;
    int readText19013(std::string& text) override;
    int readTextForNumber19017(std::string& text, int32_t number) override;
    int readTextForNumber19015(std::string& text, int32_t number) override;
    int setSchemeParameters(const std::string& text) override;
    int exchangeText19007(const std::string& text, std::string& reply) override;
    int getSchemeParameters(std::string& text) override;
    int trigger19011() override;
    int trigger19019() override;
    int trigger19012() override;
    int selectScheme(int32_t scheme) override;
    int readNumber19020(int32_t& number) override;
    int setCurrentScheme(int32_t scheme) override;
    int getCurrentScheme(int32_t& scheme) override;
    int readNumberForNumber19034(int32_t number, int32_t& result) override;

private:
    // A command with the channel alone.
    int sendChannel(int32_t command);
    // A command with the channel alone whose reply's text goes to text on success.
    int readChannelText(int32_t command, std::string& text);
    // A command with a parameter text and the channel; the reply's text goes to reply (when
    // given) on success.
    int sendText(int32_t command, const std::string& text, std::string* reply);
    int sendTextForNumber(int32_t command, const std::string& text, int32_t& number);

    const int32_t m_channel = 0;
};
