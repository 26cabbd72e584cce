// A large snapshot reply (binary picture body) received whole by a stream transport over a
// loopback connection and parsed into its picture record: the road of a snapshot from the
// socket to the record, with its allocations and copies of the body.

#include "communication/BinaryBodyParsers.h"
#include "communication/ByteBuffer.h"
#include "communication/CommandHeadParser.h"
#include "communication/CommandParser.h"
#include "communication/Transfer.h"
#include "emulator/DeviceEmulator.h"
#include "emulator/RawTcpClient.h"

#include <benchmark/benchmark.h>

#include <string>
#include <thread>

namespace {

std::string snapshotReply(size_t pictureBytes)
{
    std::string body(8 + pictureBytes, '\0');
    const uint32_t n = static_cast<uint32_t>(pictureBytes);
    body[0] = static_cast<char>(n >> 24);
    body[1] = static_cast<char>(n >> 16);
    body[2] = static_cast<char>(n >> 8);
    body[3] = static_cast<char>(n);
    for (size_t i = 8; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 31);
    return emu::buildMessage(31026, 1, 1, body);
}

void BM_SnapshotReplyToRecord(benchmark::State& state)
{
    const std::string reply = snapshotReply(static_cast<size_t>(state.range(0)));
    emu::RawTcpListener listener;
    listener.listen();
    StreamTransfer transfer(1);
    transfer.open();
    transfer.setHeadParser(SafePointer<ICommandHeadParser>(createCommandHeadParser(1)));
    InetAddr to;
    to.setIP("127.0.0.1");
    to.setPORT(listener.port());
    to.setIPProtoVer(1);
    transfer.connect(to, 3000);
    emu::RawTcpClient peer;
    listener.accept(peer);
    for (auto _ : state) {
        std::thread sender([&] { peer.sendAll(reply); });
        ByteBuffer message;
        InetAddr from;
        const int received = transfer.receive(message, 10000, from);
        SDKCommandParser parser;
        SafePointer<CommandParam> parsed;
        const bool ok = received == 0 && parser.parseCommand(message, parsed);
        sender.join();
        if (!ok) {
            state.SkipWithError("the reply did not arrive whole");
            break;
        }
        benchmark::DoNotOptimize(parsed.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(reply.size()));
}

} // namespace

BENCHMARK(BM_SnapshotReplyToRecord)->Arg(64 << 10)->Arg(1 << 20)->Arg(8 << 20)->Arg(30 << 20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
