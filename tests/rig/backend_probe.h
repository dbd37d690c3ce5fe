#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/native/native_network.h"
#include "rig/sockets.h"
#include "services/backend/backend_client.h"

namespace rig {

using protocol::backend::Row;

/// A record of any table, with whatever columns it is given.
struct AnyRow : services::UserRow {
    AnyRow(Row columns = {}) : columns(std::move(columns)) {}

    void readFields(const services::RowInput& input) override { columns = input.row(); }
    void write(services::RowOutput& output, bool) const override { output.row = columns; }

    /// Throws when the column is missing or of another type.
    template <class T = std::string>
    T At(std::string_view column) const {
        return protocol::backend::ValueOf<T>(columns, column).value();
    }

    Row columns;
};

/// An installation of its own, whose backend calls wait for their answers. Those that return a text return the error,
/// or nothing. It connects from the local address `from`, if one is given.
class BackendProbe {
public:
    explicit BackendProbe(const std::string& serverUrl, std::string secret = services::NewSecret(),
                          const std::string& from = {})
        : network_(from), client(network_, serverUrl, std::move(secret)) {}

    /// Pumps the client until every call has been answered. Its clock stands still, so no call times out.
    void Settle() {
        const auto idle = [this] {
            client.Pump({});
            return !client.busy();
        };
        if (!Eventually(idle)) throw std::runtime_error("the server does not answer");
    }

    template <class T, class... Arguments>
    services::Answer<T> Await(auto call, const Arguments&... arguments) {
        services::Answer<T> answer;
        (client.*call)(arguments..., [&](const services::Answer<T>& given) { answer = given; });
        Settle();
        return answer;
    }

    services::Answer<services::TableRow> Create(const std::string& table, Row row) {
        return Await<services::TableRow>(&Client::Create, table, AnyRow(std::move(row)));
    }

    /// Returns the new row's id.
    std::string AddPlayer(Row row) {
        return Create(protocol::backend::kPlayersTable, std::move(row)).value.objectId.value();
    }

    std::string Update(const std::string& table, const std::string& id, Row row) {
        return Await<services::TableRow>(&Client::Update, table, id, AnyRow(std::move(row))).error.value_or("");
    }

    services::Answer<AnyRow> Get(const std::string& table, const std::string& id) {
        return Await<AnyRow>(&Client::Get<AnyRow>, table, id);
    }

    services::Answer<std::vector<AnyRow>> Find(const std::string& table, const services::Query& query = {}) {
        return Await<std::vector<AnyRow>>(&Client::Find<AnyRow>, table, query);
    }

    std::string SignUp(const std::string& name, const std::string& password, const std::string& email) {
        const AnyRow user({{"username", name}, {"password", password}, {"email", email}});
        return Await<services::UserRow>(&Client::SignUp, user).error.value_or("");
    }

    services::Answer<AnyRow> Login(const std::string& name, const std::string& password) {
        return Await<AnyRow>(&Client::Login<AnyRow>, name, password);
    }

    std::string ResetPassword(const std::string& email) {
        std::string result;
        client.ResetPassword(email, [&](const auto& error) { result = error.value_or(""); });
        Settle();
        return result;
    }

private:
    using Client = services::BackendClient;

    app::NativeNetwork network_;

public:
    Client client;
};

}  // namespace rig
