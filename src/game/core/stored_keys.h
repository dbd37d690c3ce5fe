#pragma once

namespace game {

/// The keys of the player's stored data, reached as UserInfo::MYCOIN and so on. docs/stored-data.md explains each.
struct StoredKeys {
    // Possessions and progress. A car's ID or a scene's number follows the two ISBUY keys.
    static constexpr const char* MYCOIN = "MYCOIN";
    static constexpr const char* CHUSHICAR = "CHUSHICAR";
    static constexpr const char* ISBUYCAR = "ISBUYCAR";
    static constexpr const char* ISBUYSCENE = "ISBUYSCENE";
    static constexpr const char* ACTIVELEVEL = "ACTIVELEVEL";
    static constexpr const char* LASTLEVELCLEARED = "LASTLEVELCLEARED";
    static constexpr const char* EXP = "EXP";
    static constexpr const char* LV = "LV";

    // The three bests, each with its car and its time, and those that the player's row may not hold yet.
    static constexpr const char* BESTSCORE = "BESTSCORE";
    static constexpr const char* USECAR = "USECAR";
    static constexpr const char* USETIME = "USETIME";
    static constexpr const char* ONLINESCORE = "ONLINESCORE";
    static constexpr const char* ONLINEUSECAR = "ONLINEUSECAR";
    static constexpr const char* ONLINEUSETIME = "ONLINEUSETIME";
    static constexpr const char* BESTSPEEDSCORE = "BESTSPEEDSCORE";
    static constexpr const char* BESTSPEEDUSECAR = "BESTSPEEDUSECAR";
    static constexpr const char* BESTSPEEDUSETIME = "BESTSPEEDUSETIME";
    static constexpr const char* PENDINGBESTS = "PENDINGBESTS";

    // The player online.
    static constexpr const char* NAME = "NAME";
    static constexpr const char* OBJECTID = "OBJECTID";
    static constexpr const char* ROWSECRET = "ROWSECRET";
    static constexpr const char* REDEEMING = "REDEEMING";
    static constexpr const char* BESTWORLDRANKING = "BESTWORLDRANKING";
    static constexpr const char* ACHIEVEMENT = "ACHIEVEMENT";
    static constexpr const char* STAR = "STAR";
    static constexpr const char* RANKEDRESULT = "RANKEDRESULT";
    static constexpr const char* RANKEDTIER = "RANKEDTIER";
    static constexpr const char* RANKEDSTAR = "RANKEDSTAR";
    static constexpr const char* SEVER = "SEVER";

    // Preferences.
    static constexpr const char* LANGUAGE = "LANGUAGE";
    static constexpr const char* SOUND = "SOUND";
    static constexpr const char* MUSIC = "MUSIC";
    static constexpr const char* CAOZUO = "CAOZUO";
    static constexpr const char* ZHONGLISENSITIVITY = "ZHONGLISENSITIVITY";
    static constexpr const char* ANJIANSENSITIVITY = "ANJIANSENSITIVITY";
    static constexpr const char* FANGXIANGPANSENSITIVITY = "FANGXIANGPANSENSITIVITY";
    static constexpr const char* CAMERATYPE = "CAMERATYPE";
    static constexpr const char* MIRROR = "MIRROR";
    static constexpr const char* ENABLESPEEDIMAGE = "ENABLESPEEDIMAGE";
    static constexpr const char* ISLIGHT = "ISLIGHT";
    static constexpr const char* ISAD = "ISAD";

    // The values of LANGUAGE.
    static constexpr const char* CHINESE = "CHINESE";
    static constexpr const char* ENGLISH = "ENGLISH";
    static constexpr const char* KOREA = "KOREA";
};

}  // namespace game
