#pragma once
// A byte source that hands out a fixed byte string in chosen pieces, for feeding a stream
// transport without a connection (tests and fuzz targets). Each read takes at most the rest of
// the current piece; a piece of size 0 is a pause, which one read answers with a time-out (a
// plain read with kWouldBlock). Once the pieces are used up, the rest of the bytes is one last
// piece; after the last byte every read fails, as on a connection the peer has closed.

#include "communication/ByteSource.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace emu {

class PieceByteSource : public IByteSource {
public:
    explicit PieceByteSource(std::string bytes, std::vector<size_t> pieces = {})
        : m_bytes(std::move(bytes)), m_pieces(std::move(pieces))
    {
    }

    int readTimed(uint8_t* into, int count, int timeoutMs) override
    {
        m_waits.push_back(timeoutMs);
        return next(into, count, kTimedOut);
    }
    int readPlain(uint8_t* into, int count) override { return next(into, count, kWouldBlock); }

    // The bytes handed out so far.
    size_t consumed() const { return m_offset; }
    // The time-out of every timed read, in order.
    const std::vector<int>& waits() const { return m_waits; }

private:
    int next(uint8_t* into, int count, int pause)
    {
        if (m_piece < m_pieces.size() && m_pieces[m_piece] == 0) {
            ++m_piece;
            return pause;
        }
        const size_t left = m_bytes.size() - m_offset;
        if (left == 0 || count <= 0)
            return kFailed;
        size_t n = m_piece < m_pieces.size() ? m_pieces[m_piece] - m_inPiece : left;
        n = std::min(std::min(n, left), static_cast<size_t>(count));
        std::memcpy(into, m_bytes.data() + m_offset, n);
        m_offset += n;
        m_inPiece += n;
        if (m_piece < m_pieces.size() && m_inPiece >= m_pieces[m_piece]) {
            ++m_piece;
            m_inPiece = 0;
        }
        return static_cast<int>(n);
    }

    std::string m_bytes;
    std::vector<size_t> m_pieces;
    size_t m_piece = 0;
    size_t m_inPiece = 0;
    size_t m_offset = 0;
    std::vector<int> m_waits;
};

} // namespace emu
