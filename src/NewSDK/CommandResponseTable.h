#pragma once
// The constant pairing of request command numbers with the command number of the reply that
// answers each (10000 for the plain result reply, mostly request + 1 otherwise).

#include <cstddef>
#include <cstdint>

namespace CommandResponseTable {

struct Row {
    int32_t request;
    int32_t response;
};

// The rows in their stored order.
const Row* rows();
size_t rowCount();

// The response number of the first row whose request is the given number; false (response
// untouched) when the number has no row.
bool lookup(int32_t request, int32_t& response);

} // namespace CommandResponseTable
