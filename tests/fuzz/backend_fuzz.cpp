// Every input goes to both decoders of the backend protocol, and what decodes as a request goes on to the tables.

#include <cstdlib>

#include "fuzz/fuzz.h"
#include "server/backend/refusal.h"
#include "server/backend/tables.h"

namespace {

using namespace protocol::backend;

/// Whatever a decoder accepts comes through being sent on unchanged.
template <class Message>
std::optional<Message> Checked(std::optional<Message> (*decode)(std::string_view), std::string_view bytes) {
    std::optional<Message> message = decode(bytes);
    if (message && Encode(decode(Encode(*message)).value()) != Encode(*message)) std::abort();
    return message;
}

/// A request is served or refused. Any other exception means that some of it has reached SQLite as SQL.
void Serve(const Request& request) {
    static server::Database database(":memory:");
    try {
        server::Tables(database).Serve(request, "127.0.0.1");
    } catch (const server::Refusal&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    Checked(DecodeResponse, input);
    if (const auto request = Checked(DecodeRequest, input)) Serve(*request);
    return 0;
}

std::vector<std::string> fuzz::Seeds() {
    const Row player{{"playername", "车手"}, {"score", 70'000}, {"useTime", "83.25"}};
    const Query query{.where = {{"playername", "Ann"}}, .descendingBy = "score", .limit = 50, .select = {"xing", ""}};
    const std::string secret(32, 's');
    return {
        Encode(Request{1, Operation::Create, kPlayersTable, "", player, {}, secret}),
        Encode(Request{2, Operation::Update, kPlayersTable, "id", player, {}, secret}),
        Encode(Request{3, Operation::Update, kCodesTable, "GIFT", {{"isGet", true}}}),
        Encode(Request{4, Operation::Find, kPlayersTable, "", {}, query}),
        Encode(Response{5, std::nullopt, {player, {}}}),
        Encode(Response{6, "an error"}),
    };
}
