#pragma once
// The table of device commands the controllers send: for each method, the command number, the
// response number the session must wait for, the bodies of the request (element names in
// order, with the values of the fixed and given numbers), the reply body the method takes, and
// how to call it with a sample of what it sends and receives. The samples are records with a
// distinct non-default value in every field, made through the records' mappers; a row whose
// records have no mapper yet cannot form a body and is skipped by the tests.

#include "NewSDK/BaseController.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

class BaseDomain;

namespace catalogue_test {

// What one row needs at run time (made when its test runs: the samples need the mappers).
struct Prepared {
    std::string replyBody;     // the elements a successful reply carries after its Result
    std::string sentRecord;    // the record or list the request ends with, printed; "" none
    std::string untouched;     // the output as it stands before the call; "" no output
    std::string expectedTaken; // the output after a successful call (takenFrom(replyBody))
    // The output a successful call gives when the reply carries this element.
    std::function<std::string(const std::string& element)> takenFrom;
    // Calls the method; taken := the output afterwards, printed.
    std::function<int(BaseController&, std::string& taken)> call;
};

struct Row {
    const char* method;
    int32_t command;
    int32_t response;              // 0: the command has no row in the command-response table
    std::vector<std::string> sent; // "ChannelId Id=7": element name, then attribute=value pairs
    const char* reply;             // element the method takes from the reply; nullptr none
    std::function<Prepared()> prepare;
};

// Test names and messages show the method.
inline void PrintTo(const Row& row, std::ostream* out) { *out << row.method; }

// The 81 methods of the command catalogue.
const std::vector<Row>& catalogueRows();
// The operations of the image-sensor controller that send a command; they need a
// SensorController.
const std::vector<Row>& sensorRows();

// A record or list printed as the request body writes it ("" when it cannot be).
std::string printed(const BaseDomain& record);
// An element text read through the record factory and its mapper and printed again.
std::string canonical(const std::string& elementText);
// The element names (a list name counts as its element class) whose records have no mapper.
std::vector<std::string> missingMappers(const Row& row);

} // namespace catalogue_test
