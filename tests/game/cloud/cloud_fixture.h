#pragma once

#include <gmock/gmock.h>

#include "engine/ui/input_field.h"
#include "rig/backend_probe.h"
#include "server/backend/tables.h"
#include "server/server.h"
#include "support/game_test.h"

namespace support {

/// The game, a server of its own, and another player and the operator at that server.
class CloudFixture : public GameTest {
protected:
    CloudFixture() { options.game.server = server.url(); }
    ~CloudFixture() override { run.reset(); }

    /// Replaces what the field holds, and waits for what the end of editing sets off.
    void Fill(const std::string& field, const std::string& text) {
        Tap(field);
        engine::InputField::Focused()->setText(text);
        Do("key Return");
        Wait(0.1);
    }

    app::TempDir serverDir;
    server::Server server{{.database = serverDir / "server.db", .sendmail = "tee " + serverDir / "mail"}};
    server::Database database{serverDir / "server.db"};
    server::Tables operatorsTables{database};
    rig::BackendProbe rival{server.url()};
};

}  // namespace support
