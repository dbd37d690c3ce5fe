/*
 * Runs the server program as a separate process on a temporary database and checks what its table
 * operations allow a client. Two clients with different secrets create, read, update and query
 * rows over the network, while the operator's commands, which add codes and set the version, run
 * as further processes on the same file. Some tests open the database directly, to plant a row or
 * to see what was stored, and one kills the server and starts another on what it left. The last
 * test needs no server and works on transactions alone.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "app/native/temp_dir.h"
#include "rig/backend_probe.h"
#include "rig/blank_names.h"
#include "rig/process.h"
#include "server/backend/database.h"
#include "server/backend/secrets.h"

namespace server {
namespace {

using namespace protocol::backend;
using rig::AnyRow;
using rig::BackendProbe;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class TablesTest : public testing::Test {
protected:
    /// Runs one of the operator's commands while the server is running.
    int Operate(std::vector<std::string> command) {
        command.insert(command.end(), {"--db", database});
        return rig::Process("passlane-server", command).Wait();
    }

    int AddCode(const std::string& code) { return Operate({"add-code", code, "--type", "0", "--amount", "500"}); }

    // Asks as bob, who did not create the rows, and keeps the order in which the server sent them.
    std::vector<std::string> Names(const Query& query) {
        std::vector<std::string> names;
        for (const AnyRow& row : bob.Find(kPlayersTable, query).value) names.push_back(row.At("playername"));
        return names;
    }

    // Declared in the order of need: the server opens the database in the folder, and the probes
    // connect to the address that the server reports.
    app::TempDir folder;
    const std::string database = folder / "server.db";
    rig::ServerProcess server{database};
    // Kept at hand so that a test can return as the same installation, or search the database
    // files for the secret.
    const std::string annsSecret = services::NewSecret();
    BackendProbe ann{server.url(), annsSecret};
    BackendProbe bob{server.url()};
};

TEST_F(TablesTest, AnUpdateMergesIntoTheCreatorsOwnRowOnly) {
    const std::string id = ann.AddPlayer({{"playername", "Ann"}, {"score", 70}});
    EXPECT_EQ(ann.Update(kPlayersTable, id, {{"playername", "Anna"}, {"useTime", "83.25"}}), "");
    EXPECT_THAT(bob.Update(kPlayersTable, id, {{"score", 0}}), HasSubstr("another installation"));
    EXPECT_EQ(ann.Update(kPlayersTable, "gone", {{"score", 1}}), "object not found for gone");
    EXPECT_EQ(ann.Update(kPlayersTable, "", {{"score", 1}}), "object not found for ");

    std::vector<AnyRow> rows = bob.Find(kPlayersTable).value;
    ASSERT_EQ(rows.size(), 1u);
    // The times differ from run to run, so they are taken out; each erase counts 1 if the column
    // was there, hence the 2.
    EXPECT_EQ(rows[0].columns.erase("createdAt") + rows[0].columns.erase("updatedAt"), 2u);
    EXPECT_EQ(rows[0].columns, (Row{{"objectId", id}, {"playername", "Anna"}, {"score", 70}, {"useTime", "83.25"}}));
    EXPECT_THAT(folder.Get("server.db") + folder.Get("server.db-wal"),
                testing::AllOf(HasSubstr("Anna"), Not(HasSubstr(annsSecret))));
}

TEST_F(TablesTest, ABestBelowTheRowsLeavesTheRowsBestWithItsCarAndTime) {
    const std::string id =
        ann.AddPlayer({{"playername", "Ann"}, {"score", 70}, {"useCar", 1}, {"useTime", "83.25"}, {"speedScore", 200}});
    // A score of 69 is below 70, so it is dropped along with car 2 and time 1.00. The speed score
    // of 200 equals the stored one, so car 3 is taken with it. The online score had no value yet,
    // and the name and xing belong to no best, so they are stored as sent.
    EXPECT_EQ(ann.Update(kPlayersTable, id,
                         {{"playername", "Anna"},
                          {"score", 69},
                          {"useCar", 2},
                          {"useTime", "1.00"},
                          {"onlineScore", 5},
                          {"speedScore", 200},
                          {"speedUseCar", 3},
                          {"xing", 1}}),
              "");
    Row row = ann.Get(kPlayersTable, id).value.columns;
    for (const char* base : {"objectId", "createdAt", "updatedAt"}) row.erase(base);
    EXPECT_EQ(row, (Row{{"playername", "Anna"},
                        {"score", 70},
                        {"useCar", 1},
                        {"useTime", "83.25"},
                        {"onlineScore", 5},
                        {"speedScore", 200},
                        {"speedUseCar", 3},
                        {"xing", 1}}))
        << "an equal best takes its car and time, a lower one nothing";

    // A better score without a car takes the new time and leaves car 1 in place.
    EXPECT_EQ(ann.Update(kPlayersTable, id, {{"score", 71}, {"useTime", "90.50"}}), "");
    // The 99 would be a new best, but the car has the wrong type, and one bad column refuses the
    // whole update.
    EXPECT_NE(ann.Update(kPlayersTable, id, {{"score", 99}, {"useCar", "fast"}}), "");
    EXPECT_THAT(bob.Update(kPlayersTable, id, {{"score", 100}}), HasSubstr("another installation"));
    row = ann.Get(kPlayersTable, id).value.columns;
    EXPECT_EQ(row.at("score"), Value(71));
    EXPECT_EQ(row.at("useCar"), Value(1));
    EXPECT_EQ(row.at("useTime"), Value("90.50"));
}

TEST_F(TablesTest, OrdersByNumberWithMissingValuesLastBeforeTheLimit) {
    ann.AddPlayer({{"playername", "missing"}});
    // Sorted downwards as text, 9 would come before 100. The two nines tie, and the one that was
    // created first has to lead.
    for (const auto& [name, score] :
         {std::pair{"nine", 9}, {"zero", 0}, {"below", -1}, {"hundred", 100}, {"nine too", 9}}) {
        ann.AddPlayer({{"playername", name}, {"onlineScore", score}});
    }
    EXPECT_THAT(Names({.descendingBy = "onlineScore"}),
                ElementsAre("hundred", "nine", "nine too", "zero", "below", "missing"));
    EXPECT_THAT(Names({.descendingBy = "onlineScore", .limit = 2}), ElementsAre("hundred", "nine"));
    const AnyRow selected =
        bob.Find(kPlayersTable, {.descendingBy = "onlineScore", .select = {"playername"}}).value.at(0);
    EXPECT_FALSE(selected.columns.contains("onlineScore"));
}

TEST_F(TablesTest, SqlAndPathCharactersAreOnlyText) {
    ann.AddPlayer({{"playername", "bystander"}});
    // Each text serves in turn as a value, a row id, a table name and a column name. The second
    // and third would match the bystander's row if they reached the query as syntax or as a
    // pattern.
    for (const std::string text :
         {"'; DROP TABLE MyGameTable; --", "' OR '1'='1", "%", "../../etc/passwd", "\"{0}\\ 车手"}) {
        SCOPED_TRACE(text);
        const Query byName{.where = {{"playername", text}}};
        EXPECT_THAT(Names(byName), ElementsAre());
        ann.AddPlayer({{"playername", text}});
        EXPECT_THAT(Names(byName), ElementsAre(text));

        EXPECT_EQ(ann.Get(kCodesTable, text).error, kObjectNotFound + text);
        ASSERT_EQ(AddCode(text), 0);
        EXPECT_EQ(ann.Update(kCodesTable, text, {{"isGet", true}}), "");

        // Table and column names cannot be bound as SQL values, so an unknown one has to be
        // refused.
        EXPECT_TRUE(ann.Find(text).error);
        EXPECT_TRUE(ann.Find(kPlayersTable, {.descendingBy = text}).error);
        EXPECT_TRUE(ann.Create(kPlayersTable, {{text, 1}}).error);
    }
}

TEST_F(TablesTest, RefusesWhatIsNotAClientsToDo) {
    ASSERT_EQ(AddCode("GIFT"), 0);
    ASSERT_EQ(Operate({"set-version", "1.1"}), 0);
    ASSERT_EQ(Operate({"set-version", "1.2"}), 0);
    const std::string id = ann.AddPlayer({{"playername", "Ann"}});

    // A list would give the codes away; a client must name the code that it wants.
    EXPECT_TRUE(ann.Find(kCodesTable).error);
    EXPECT_TRUE(ann.Create(kCodesTable, {{"coinCount", 1}}).error);
    EXPECT_TRUE(ann.Find(kPlayersTable, {.select = {"guard"}}).error);
    EXPECT_TRUE(ann.Find(kPlayersTable, {.descendingBy = "money"}).error);
    EXPECT_TRUE(BackendProbe(server.url(), "").Create(kPlayersTable, {}).error);
    EXPECT_NE(ann.Update(kCodesTable, "GIFT", {{"isGet", false}}), "");
    // One forbidden column refuses the whole update, so the amount is still 500 below.
    EXPECT_NE(ann.Update(kCodesTable, "GIFT", {{"isGet", true}, {"coinCount", 9999}}), "");
    EXPECT_NE(ann.Update(kVersionTable, kVersionRowId, {{"version", "9"}}), "");
    // Each row breaks one rule: a wrong type, a name that is too long or has a line break, or a
    // column that clients may not set.
    for (const Row& row : std::vector<Row>{{{"score", "high"}},
                                           {{"playername", 1}},
                                           {{"playername", std::string(65, 'x')}},
                                           {{"playername", "two\nlines"}},
                                           {{"objectId", "mine"}},
                                           {{"guard", ""}}}) {
        EXPECT_NE(ann.Update(kPlayersTable, id, row), "") << row.begin()->first;
    }

    EXPECT_EQ(ann.Get(kCodesTable, "GIFT").value.At<int>("coinCount"), 500);
    EXPECT_EQ(ann.Get(kVersionTable, kVersionRowId).value.At("version"), "1.2");
}

TEST_F(TablesTest, ANameThatShowsNothingOrHidesACharacterIsRefusedWhileRowsWithoutANewNameAreTakenAsBefore) {
    const std::string id = ann.AddPlayer({{"playername", "Bob"}});
    for (const std::string& name : rig::BlankNames()) {
        SCOPED_TRACE(name);
        EXPECT_THAT(ann.Create(kPlayersTable, {{"playername", name}}).error, Optional(HasSubstr("must show")));
        EXPECT_THAT(ann.Update(kPlayersTable, id, {{"playername", name}, {"score", 1}}), HasSubstr("must show"));
    }
    // The server takes the name as it comes, so a look-alike is refused whether its ends or its inside hide it.
    for (const auto& names : {rig::WithInvisibleEnds("Bob"), rig::WithInvisibleInside("Bob"),
                              rig::kNamesWithAnInvisibleInside, std::vector<std::string>{" Bob", "Bob\t"}}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            EXPECT_THAT(ann.Create(kPlayersTable, {{"playername", name}}).error, Optional(HasSubstr("invisible")));
            EXPECT_THAT(ann.Update(kPlayersTable, id, {{"playername", name}, {"score", 1}}), HasSubstr("invisible"));
        }
    }
    // None of the refused creates left a row, and none of the refused updates changed the name.
    EXPECT_THAT(Names({}), ElementsAre("Bob"));
    for (const std::string& name : rig::kNamesThatShow) {
        EXPECT_EQ(ann.Update(kPlayersTable, id, {{"playername", name}}), "") << name;
        EXPECT_THAT(Names({.where = {{"playername", name}}}), ElementsAre(name));
    }

    // Rows that were given such a name before names were checked keep it through the writes that leave it alone.
    for (const auto& [oldId, name] : {std::pair("blank", "\u3164"), std::pair("lookalike", "B\u200Dob")}) {
        // Writes past the server's name check, with ann's hashed secret as the owner so that her
        // update is allowed.
        server::Database(database).Insert(kPlayers, oldId, {{"playername", name}}, HashToken(annsSecret));
        EXPECT_EQ(ann.Update(kPlayersTable, oldId, {{"score", 9}}), "");
        const AnyRow old = bob.Get(kPlayersTable, oldId).value;
        EXPECT_EQ(old.At("playername"), name);
        EXPECT_EQ(old.At<int>("score"), 9);
    }
    EXPECT_FALSE(ann.Create(kPlayersTable, {{"score", 3}}).error);
}

TEST_F(TablesTest, OfTwoWritesThatMarkACodeExactlyOneSucceeds) {
    ASSERT_EQ(AddCode("GIFT"), 0);
    std::vector<std::string> results;
    // Both updates go out before either answer is awaited, so they compete at the server; which
    // one wins is left open.
    for (BackendProbe* player : {&ann, &bob}) {
        player->client.Update(kCodesTable, "GIFT", AnyRow({{"isGet", true}}),
                              [&](const auto& answer) { results.push_back(answer.error.value_or("paid")); });
    }
    ann.Settle();
    bob.Settle();
    EXPECT_THAT(results, testing::UnorderedElementsAre("paid", kCodeAlreadyUsed));

    EXPECT_NE(AddCode("GIFT"), 0);
    EXPECT_TRUE(ann.Get(kCodesTable, "GIFT").value.At<bool>("isGet"));
}

TEST_F(TablesTest, TheInstallationThatMarkedACodeHearsSoAgainAndNobodyElse) {
    ASSERT_EQ(AddCode("GIFT"), 0);
    ASSERT_EQ(AddCode("SECRETLESS"), 0);
    EXPECT_EQ(ann.Update(kCodesTable, "GIFT", {{"isGet", true}}), "");
    // The secret makes the installation, not the connection, so one that lost the first answer can
    // ask again.
    EXPECT_EQ(BackendProbe(server.url(), annsSecret).Update(kCodesTable, "GIFT", {{"isGet", true}}), "");
    EXPECT_EQ(bob.Update(kCodesTable, "GIFT", {{"isGet", true}}), kCodeAlreadyUsed);
    EXPECT_EQ(BackendProbe(server.url(), "").Update(kCodesTable, "GIFT", {{"isGet", true}}), kCodeAlreadyUsed);

    // A game that sends no secret still marks a code once, and cannot claim it again.
    BackendProbe secretless(server.url(), "");
    EXPECT_EQ(secretless.Update(kCodesTable, "SECRETLESS", {{"isGet", true}}), "");
    // Without a secret there is nothing to know the first one by, so even it is told that the code
    // is used.
    for (BackendProbe* other : {&secretless, &ann}) {
        EXPECT_EQ(other->Update(kCodesTable, "SECRETLESS", {{"isGet", true}}), kCodeAlreadyUsed);
    }
    EXPECT_THAT(folder.Get("server.db") + folder.Get("server.db-wal"), Not(HasSubstr(annsSecret)));
}

TEST_F(TablesTest, GuessingCodesIsCutOffForTheWholeAddress) {
    ASSERT_EQ(AddCode("GIFT"), 0);
    // Thirty lookups that succeed must not be cut off, whereas after the 30 misses below even an
    // existing code is refused.
    for (int i = 0; i < 30; ++i) ASSERT_FALSE(ann.Get(kCodesTable, "GIFT").error);
    for (int i = 0; i < 30; ++i) ann.Update(kCodesTable, std::to_string(i), {{"isGet", true}});
    EXPECT_THAT(bob.Get(kCodesTable, "GIFT").error, Optional(HasSubstr("too many attempts")));
}

TEST_F(TablesTest, EveryAcknowledgedWriteSurvivesAKill) {
    std::vector<std::string> acknowledged;
    for (int i = 0; i < 90; ++i) {
        // The creates are sent without waiting, so the kill at the 20th answer falls among writes
        // still under way. Answers already sent may still arrive, hence at least 20 below.
        ann.client.Create(kPlayersTable, AnyRow({{"score", i}}), [&](const auto& answer) {
            if (!answer.error) acknowledged.push_back(*answer.value.objectId);
            if (acknowledged.size() == 20) server.Signal(SIGKILL);
        });
    }
    ann.Settle();
    ASSERT_GE(acknowledged.size(), 20u);
    ASSERT_EQ(server.Wait(), -SIGKILL);

    rig::ServerProcess restarted(database);
    BackendProbe annAgain(restarted.url(), annsSecret);
    // Updating needs both the row and its owner, so success shows that both were kept.
    for (const std::string& id : acknowledged) EXPECT_EQ(annAgain.Update(kPlayersTable, id, {{"xing", 1}}), "");
    restarted.Signal(SIGTERM);
    EXPECT_EQ(restarted.Wait(), 0);
}

TEST_F(TablesTest, OptionsThatWouldQuietlyLoseDataOrTlsAreRefused) {
    // SQLite takes an empty file name for a temporary database, so the version would be lost at
    // exit.
    EXPECT_NE(rig::Process("passlane-server", {"--db", "", "set-version", "2"}).Wait(), 0);
    EXPECT_NE(Operate({"--tls-cert", "", "--tls-key", "", "set-version", "2"}), 0);
    EXPECT_EQ(Operate({"set-version", "2"}), 0);
}

TEST_F(TablesTest, AMalformedRequestCostsItsConnectionOnly) {
    ann.AddPlayer({{"playername", "Ann"}});
    app::NativeNetwork network;
    const auto socket = network.Connect(server.url() + kPath);
    socket->Send("\x93\x01\x02");
    // The reason arrives with the end of this connection, and ann's own goes on being served.
    EXPECT_EQ(rig::NextEvent(*socket).data, "malformed request");
    EXPECT_EQ(ann.Find(kPlayersTable).value.size(), 1u);
}

TEST(DatabaseTransaction, WritesAllOnCommitAndNothingWhenItEndsWithoutOne) {
    app::TempDir folder;
    Database database(folder / "server.db");
    const auto add = [&](const std::string& id) { return database.Insert(kPlayers, id, {{"score", 1}}).has_value(); };
    {
        // Ends without Commit, so its insert has to be undone.
        Database::Transaction transaction(database);
        ASSERT_TRUE(add("refused"));
    }
    {
        Database::Transaction transaction(database);
        ASSERT_TRUE(add("first") && add("second"));
        transaction.Commit();
    }
    ASSERT_TRUE(add("alone"));

    // Another connection sees only what was committed, and the statement after the transactions wrote by itself.
    const std::vector<Row> rows =
        Database(folder / "server.db").Run("SELECT objectId FROM MyGameTable ORDER BY objectId", {}, {kBaseColumns[0]});
    EXPECT_EQ(rows, (std::vector<Row>{{{"objectId", "alone"}}, {{"objectId", "first"}}, {{"objectId", "second"}}}));
}

}  // namespace
}  // namespace server
