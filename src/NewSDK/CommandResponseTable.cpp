/*
 * Builds the constant array by including the .inc list under a macro that turns each entry into a
 * Row, so a pair added there needs no change to the count or the search.
 */
#include "NewSDK/CommandResponseTable.h"

namespace CommandResponseTable {
namespace {
const Row kRows[] = {
#define QF_COMMAND_ROW(request, response) {request, response},
#include "NewSDK/CommandResponseTable.inc"
#undef QF_COMMAND_ROW
};
} // namespace

const Row* rows() { return kRows; }

size_t rowCount() { return sizeof kRows / sizeof kRows[0]; }

bool lookup(int32_t request, int32_t& response)
{
    for (const Row& row : kRows) {
        if (row.request == request) {
            response = row.response;
            return true;
        }
    }
    return false;
}

} // namespace CommandResponseTable
