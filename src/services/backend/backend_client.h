#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/network.h"
#include "services/backend/table_row.h"

namespace services {

/// How a backend call ended: with an error's text, or else with the value.
template <class T>
struct Answer {
    std::optional<std::string> error;
    T value;
};

template <class T>
using OnAnswer = std::function<void(const Answer<T>&)>;

/// The server's tables and accounts. No call blocks or throws: each gets exactly one callback, from a later Pump, in
/// the order of the calls. It connects when there is something to ask, and never repeats a request.
class BackendClient {
public:
    using Seconds = std::chrono::duration<double>;
    static constexpr Seconds kTimeout{10};

    /// The secret marks the rows that this installation creates; only with the same secret can they be changed.
    BackendClient(engine::Network& network, const std::string& serverUrl, std::string installationSecret);

    /// Delivers the answers that are due. Call it every frame, with the time on a steady clock.
    void Pump(Seconds now);

    /// Answers with the new row's `objectId` and `createdAt`.
    void Create(std::string table, const TableRow& record, OnAnswer<TableRow> done);

    /// Changes only the record's set columns, and answers with `updatedAt`.
    void Update(std::string table, std::string rowId, const TableRow& record, OnAnswer<TableRow> done);

    template <class Record>
    void Get(std::string table, std::string rowId, OnAnswer<Record> done) {
        Call({.operation = Operation::Get, .table = std::move(table), .rowId = std::move(rowId)},
             WithRecord(std::move(done)));
    }

    template <class Record>
    void Find(std::string table, Query query, OnAnswer<std::vector<Record>> done) {
        Call({.operation = Operation::Find, .table = std::move(table), .query = std::move(query)},
             [done = std::move(done)](const Response& response) {
                 Answer<std::vector<Record>> answer{response.error};
                 for (const auto& row : response.rows) answer.value.emplace_back().readFields(RowInput(row));
                 done(answer);
             });
    }

    /// The account calls fail, and send nothing, unless the server is reached over TLS or loopback.
    void SignUp(const UserRow& user, OnAnswer<UserRow> done);

    template <class User>
    void Login(const std::string& userName, const std::string& password, OnAnswer<User> done) {
        SendLogin(userName, password, WithRecord(std::move(done)));
    }

    void ResetPassword(const std::string& email, std::function<void(const std::optional<std::string>& error)> done);

    /// Who logged in last.
    const std::optional<UserRow>& currentUser() const { return currentUser_; }

    /// Whether any call still waits for its callback.
    bool busy() const { return !calls_.empty(); }

private:
    using Operation = protocol::backend::Operation;
    using Response = protocol::backend::Response;
    using OnResponse = std::function<void(const Response&)>;

    struct PendingCall {
        std::uint32_t id;
        std::string unsent;  ///< The encoded request, until it has gone out.
        OnResponse done;
        std::optional<Seconds> deadline;
        std::optional<Response> response;
    };

    template <class Record>
    static OnResponse WithRecord(OnAnswer<Record> done) {
        return [done = std::move(done)](const Response& response) {
            Answer<Record> answer{response.error};
            if (!response.rows.empty()) {
                answer.value.readFields(RowInput(response.rows.front()));
            } else if (!answer.error) {
                answer.error = "the server's answer is empty";
            }
            done(answer);
        };
    }

    void SendLogin(const std::string& userName, const std::string& password, OnResponse done);
    void Call(protocol::backend::Request request, OnResponse done);
    void SendWaiting();
    void Receive();
    void CheckTimes(Seconds now);
    void Disconnect(const std::string& why);
    void Deliver();

    engine::Network& network_;
    const std::string url_;
    const std::string secret_;
    std::unique_ptr<engine::Socket> socket_;
    std::deque<PendingCall> calls_;
    std::uint32_t lastId_ = 0;
    Seconds lastSent_{};
    std::optional<UserRow> currentUser_;
};

}  // namespace services
