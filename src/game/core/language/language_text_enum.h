/*
 * Spells the text keys once, in a macro list, and expands that list into an enum and an array of
 * names in the same order. The value of an enumerator is therefore the index of its name in
 * kLanguageTextNames and of its text in LanguageConfig::texts. The table loader walks the names to
 * fill the texts, and lookups then go by enumerator. The list macro is undefined at the end, so
 * code that includes this header cannot expand it.
 */
#pragma once

#include <iterator>

// clang-format off
#define PASSLANE_TEXT_KEYS(X) \
    X(touch) X(bag) X(store) X(weapon) X(upgrade) X(info) X(achieve) X(setting) X(fight) X(accept) X(claim) \
    X(reward) X(cangku) X(use) X(buy) X(repair) X(complete) X(hurt) X(danjia) X(naijiu) X(speed) X(mainGun) \
    X(subGun) X(upEnergeTime) X(downEnergeTime) X(myInfo) X(shadishu) X(baotou) X(baotouLv) X(jiluDate) \
    X(danchangShadi) X(baotouLianji) X(story) X(kefu) X(freeGold) X(moveSpeed) X(slow) X(fast) X(volume) \
    X(buyAllGuns) X(yuanjia) X(retry) X(resume) X(exit) X(riqi) X(renwujiangli) X(zongjiangli) X(renwuwancheng) \
    X(siwang) X(jixuciguanqia) X(congtouzailai) X(tips) X(zombieNotMove) X(getGold) X(freeResurrection) X(sound) \
    X(music) X(score) X(continued) X(back) X(moreGame) X(options) X(freeCoins) X(play) X(selectLevel) X(youHave) \
    X(noGold) X(whatchAD) X(watch) X(mainMenu) X(earned) X(bestScore) X(crashed) X(free) X(cancel) X(ranking) \
    X(trophies) X(reviews) X(save) X(waiting) X(coin) X(time) X(next) X(timeIsUp) X(finishInTime) X(overtake) \
    X(ride) X(gameMode) X(career) X(endless) X(progress) X(overtakesLeft) X(distanceLeft) X(mission) X(missionCount) \
    X(useTime) X(missionCompleted) X(oneWay) X(twoWay) X(earn) X(congratulations) X(reachedLv) X(ok) \
    X(featureUnlocked) X(carSale) X(requiresLv) X(enableSpeed) X(enableMirror) X(mirrorTip) X(sensitivity) \
    X(buyScene) X(online) X(createRoom) X(joinRoom) X(quickJoinRoom) X(paiwei) X(ready) X(master) X(leaderboards) \
    X(failedName) X(failedNameNull) X(minganci) X(failedNameHave) X(failedNameNetwork) X(failedNameInvisible) \
    X(roomname) X(victory) X(defeat) X(renameTip) X(noFindRoom) X(name) X(onlineleaderboards) X(useCar) \
    X(MaxCccuReached) X(job) X(ver) \
    X(versionTip) X(gameCenter) X(distance) X(bestRanking) X(useDistance) X(worldMatch) X(speedMode) \
    X(speedModeRanking) X(maxSpeed) X(exitTip) X(showAD) X(giftCode) X(upSpeed) X(brake) X(testDrive) X(ADtestDrive) \
    X(server) X(tryServer) X(doubles) X(triple) X(offlineReward) X(disconnected) X(overtakeNetwork) X(racingNetwork) \
    X(speedNetwork) X(random) X(firstFinish) X(first) X(second) X(third) X(fourth) X(fifth) X(countdown) X(findRoom) \
    X(moreScore) X(unfinished) X(match) X(relive) X(enterText) X(scoreReward) X(levelReward) X(firstLevelReward) \
    X(movieReward) X(level) X(offlineTime) X(day) X(hour) X(minutes) X(seconds) X(setName) X(missionFailed) X(total) \
    X(changeName) X(carPort) X(less) X(summary) X(mainSetting) X(control) X(comingSoon) X(WaitPlayers) X(noNetwork) \
    X(torvix) X(download) X(noLV) X(privacy) X(giftCodeNull) X(giftCodeError) X(giftCodeObsolete)
// clang-format on

namespace game {

/// The keys of the language tables, which spell them the same way.
enum class LanguageTextEnum {
// Turns X(touch) X(bag) into touch, bag, with the values 0 and 1. The tables are matched by name,
// so reordering the list does not disturb them, but a number saved from an enumerator would then
// stand for another key.
#define PASSLANE_ENUMERATOR(key) key,
    PASSLANE_TEXT_KEYS(PASSLANE_ENUMERATOR)
#undef PASSLANE_ENUMERATOR
};

// #key makes a string of the bare word, so X(bag) yields "bag", the key that Fill looks for in the
// JSON. A key renamed here must be renamed in the language tables too: Row::Read passes over a
// missing key without an error, and the text would stay empty.
inline constexpr const char* kLanguageTextNames[] = {
#define PASSLANE_NAME(key) #key,
    PASSLANE_TEXT_KEYS(PASSLANE_NAME)
#undef PASSLANE_NAME
};

// Taken from the array, so it follows the list by itself. It sizes LanguageConfig::texts, ends the
// loop in Fill and bounds the check in GetLanguageString.
inline constexpr int kLanguageTextCount = std::size(kLanguageTextNames);

using TextKey = LanguageTextEnum;

}  // namespace game

#undef PASSLANE_TEXT_KEYS
