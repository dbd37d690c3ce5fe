/*
 * Runs the backend calls over one socket, as a queue in the order they were made. Call encodes a
 * request and appends it, SendWaiting sends it once few enough are unanswered, Receive gives each
 * response to the oldest unanswered call, and Deliver runs the callbacks from the front. Pump
 * drives these steps, so callbacks run only there, though Call may already send. A lost
 * connection, a malformed answer or an overdue one fails all the calls still unanswered.
 */
#include "services/backend/backend_client.h"

#include <algorithm>

#include "engine/core/log.h"
#include "protocol/server_url.h"

namespace services {
namespace {

namespace backend = protocol::backend;

/// Well below the server's patience, so that no request sets out on a connection that the server is closing.
constexpr BackendClient::Seconds kIdleTime{20};

backend::Row RowOf(const TableRow& record) {
    RowOutput output;
    record.write(output, false);
    // The move is spelled out because returning a member of a local would copy it.
    return std::move(output.row);
}

// A URL that does not parse counts as not confidential, so account calls to it are refused.
bool IsConfidential(const std::string& url) {
    const auto parsed = protocol::ServerUrl::Parse(url);
    return parsed && parsed->confidential();
}

}  // namespace

BackendClient::BackendClient(engine::Network& network, const std::string& serverUrl, std::string installationSecret)
    : network_(network),
      url_(protocol::ServiceUrl(serverUrl, backend::kPath)),
      secret_(std::move(installationSecret)) {}

void BackendClient::Create(std::string table, const TableRow& record, OnAnswer<TableRow> done) {
    Call({.operation = Operation::Create, .table = std::move(table), .row = RowOf(record), .secret = secret_},
         WithRecord(std::move(done)));
}

void BackendClient::Update(std::string table, std::string rowId, const TableRow& record, OnAnswer<TableRow> done) {
    Call({.operation = Operation::Update,
          .table = std::move(table),
          .rowId = std::move(rowId),
          .row = RowOf(record),
          .secret = secret_},
         WithRecord(std::move(done)));
}

void BackendClient::SignUp(const UserRow& user, OnAnswer<UserRow> done) {
    Call({.operation = Operation::SignUp, .row = RowOf(user)}, WithRecord(std::move(done)));
}

void BackendClient::SendLogin(const std::string& userName, const std::string& password, OnResponse done) {
    Call({.operation = Operation::Login, .row = {{"username", userName}, {"password", password}}},
         [this, done = std::move(done)](const Response& response) {
             if (!response.error && !response.rows.empty()) {
                 // Stored before the caller is told, so its callback already sees the new
                 // currentUser(). The emplace starts from an empty row, so nothing of the user
                 // before remains.
                 currentUser_.emplace().readFields(RowInput(response.rows.front()));
             }
             done(response);
         });
}

void BackendClient::ResetPassword(const std::string& email,
                                  std::function<void(const std::optional<std::string>&)> done) {
    Call({.operation = Operation::ResetPassword, .row = {{"email", email}}},
         [done = std::move(done)](const Response& response) { done(response.error); });
}

void BackendClient::Call(backend::Request request, OnResponse done) {
    request.id = ++lastId_;
    PendingCall call{.id = request.id, .unsent = Encode(request), .done = std::move(done)};
    // A refused call joins the queue with its response already set. It is never sent, but its
    // callback still comes in turn, behind those of earlier calls.
    if (!network_.reachable()) {
        call.response = Response{.error = "no network"};
    } else if (IsAccountCall(request.operation) && !IsConfidential(url_)) {
        call.response = Response{.error = backend::kAccountsNeedTls};
    } else if (!backend::DecodeRequest(call.unsent)) {
        // The server would hang up on it, and fail the calls around it too.
        call.response = Response{.error = "the request is too long or holds malformed text"};
    }
    calls_.push_back(std::move(call));
    SendWaiting();
}

// The order matters. Answers that have arrived are taken before the deadlines are tested, and they
// free places for waiting calls. Deliver comes last, so it also passes on what failed in this
// pump.
void BackendClient::Pump(Seconds now) {
    Receive();
    CheckTimes(now);
    SendWaiting();
    Deliver();
}

void BackendClient::SendWaiting() {
    std::size_t unanswered = 0;
    for (PendingCall& call : calls_) {
        if (call.response) continue;
        // Calls already sent count too, since they hold a place until they are answered. The rest
        // wait here and go out in order.
        if (++unanswered > backend::kMaxUnanswered) return;
        if (call.unsent.empty()) continue;
        if (!socket_) socket_ = network_.Connect(url_);
        // Leaves `unsent` empty, which marks the call as sent for this loop and for CheckTimes.
        socket_->Send(std::exchange(call.unsent, {}));
    }
}

void BackendClient::Receive() {
    using Kind = engine::SocketEvent::Kind;
    while (const auto event = socket_ ? socket_->Poll() : std::nullopt) {
        if (event->kind == Kind::Closed) return Disconnect("no connection to the server: " + event->data);
        if (event->kind != Kind::Message) continue;

        auto response = backend::DecodeResponse(event->data);
        // Answers must come in the order of the calls. With 4 and 5 unanswered, an answer to 5
        // drops the connection and fails both.
        const auto next = std::find_if(calls_.begin(), calls_.end(), [](const auto& call) { return !call.response; });
        if (!response || next == calls_.end() || next->id != response->id) {
            return Disconnect("the server's answer is malformed");
        }
        next->response = std::move(response);
    }
}

// A call's time runs from the first pump that sees it, because the time of the pump before may be long past.
void BackendClient::CheckTimes(Seconds now) {
    for (PendingCall& call : calls_) {
        if (!call.deadline) {
            // Time spent waiting for a place counts as well: a call first seen at 100 s is overdue
            // after 110 s, sent or not.
            call.deadline = now + kTimeout;
            if (call.unsent.empty()) lastSent_ = now;
        }
        // One overdue call fails the others with it, even those made a moment ago. Disconnect only
        // fills in responses, so the loop over the queue stays valid.
        if (!call.response && now > *call.deadline) Disconnect("the server did not answer in time");
    }
    const auto answered = [](const PendingCall& call) { return call.response.has_value(); };
    // An empty queue passes the test too. The next call that is sent opens a new socket.
    if (now - lastSent_ > kIdleTime && std::all_of(calls_.begin(), calls_.end(), answered)) socket_.reset();
}

void BackendClient::Disconnect(const std::string& why) {
    socket_.reset();
    for (PendingCall& call : calls_) {
        if (!call.response) call.response = Response{.error = why};
    }
}

// Calls made by these callbacks wait for the next pump, even those that are refused on the spot.
void BackendClient::Deliver() {
    // Stops at the first unanswered call: if 7 still waits and 8 was refused, 8 waits behind it.
    // The count is taken up front, so calls added meanwhile are left.
    for (std::size_t left = calls_.size(); left > 0 && calls_.front().response; --left) {
        const PendingCall call = std::move(calls_.front());
        // Off the queue before its callback runs, so busy() no longer counts it there.
        calls_.pop_front();
        engine::Guarded([&] { call.done(*call.response); });
    }
}

}  // namespace services
