#include "core/Constants.h"
#include "core/GameSettings.h"
#include "core/InternetConnectivity.h"
#include "core/StartedGame.h"
#include "core/Text.h"
#include "core/Volume.h"
#include "engine/audio/AudioMixer.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <future>

namespace game {
namespace {

using namespace std::chrono;
using StartUp = StartedGame;

/// Puts the process into a time zone for a while.
class InZone {
public:
    explicit InZone(const char* zone)
    {
        if (const char* const old = std::getenv("TZ")) {
            old_ = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone()
    {
        old_ ? setenv("TZ", old_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

constexpr const char* kBangkok = "ICT-7";
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

TEST(TimeStamp, HoldsTheSameInstantInEveryZone)
{
    const engine::Instant instant = sys_days(2020y / 1 / 1);
    for (const char* zone : {kBangkok, kNewYork}) {
        const InZone inZone(zone);
        EXPECT_EQ(ToStamp(instant), "-8586237700854775808");
        EXPECT_EQ(FromStamp("-8586237700854775808"), instant);
        EXPECT_EQ(year_month_day(floor<days>(ToLocal(FromStamp(kNever)))).year(), 1702y);
        EXPECT_EQ(FromStamp("diedAbove"), FromStamp(kNever));
    }
    const InZone inZone(kBangkok);
    EXPECT_EQ(FromStamp("637134336000000000"), instant - 7h) << "a stamp of no kind is the time on the wall";
}

TEST(TimeStamp, LocalTimeFollowsSummerTime)
{
    const InZone inZone(kNewYork);
    const local_days change(2027y / 3 / 14);
    EXPECT_EQ(FromLocal(change + 4h) - FromLocal(change + 1h), 2h);
    EXPECT_EQ(ToLocal(FromLocal(change + 4h)), change + 4h);
}

TEST_F(StartUp, TheRunOfDaysEndsAfterAWholeLocalDayWithoutPlay)
{
    const local_days saturday(2027y / 3 / 13);
    for (const char* zone : {kBangkok, kNewYork}) {
        const InZone inZone(zone);
        for (const auto& [later, run] : {std::pair(47h + 59min, 3), std::pair(48h + 1min, 0)}) {
            Values().consecutiveDays = 3;
            Values().playedLastUpdate = ToStamp(FromLocal(saturday + 23h + 59min));
            SaveAndRestart(FromLocal(saturday + later));
            EXPECT_EQ(Values().consecutiveDays, run) << zone;
        }
    }
}

TEST_F(StartUp, LevelsSkipTwoAndABoundBelongsToTheLowerLevel)
{
    DefaultGameValues& values = Values();
    const int base = values.baseXP;
    for (const auto& [experience, level] : {std::pair(3 * base, 1),
                                            {3 * base + 1, 3},
                                            {7 * base, 3},
                                            {7 * base + 1, 4},
                                            {22 * base, 5},
                                            {53 * base, 7}}) {
        values.playerXP = experience;
        values.UpdatePlayerLevel();
        EXPECT_EQ(values.playerLevel, level) << experience;
    }
    EXPECT_EQ(values.currentLevelXP, 35 * base);
}

TEST_F(StartUp, LimitsFollowTheBuildingsAndTheLevelOnEntry)
{
    struct Case {
        int level, medBay, ammoBay, minutes, cost;
    };
    DefaultGameValues& values = Values();
    EXPECT_EQ(std::tuple(values.energyMax, values.resourcesMax, values.rosterMax), std::tuple(24, 4000, 10));
    for (const Case& each : {Case{1, 10, 0, 80, 4}, {1, 11, 1, 77, 27}, {1, 19, 2, 53, 49}, {9, 20, 1, 50, 28}}) {
        values.playerLevel = each.level;
        values.buildingUpgraded = {1, each.medBay, each.ammoBay};
        values.SetMaxValues();
        EXPECT_EQ(values.recoveryTime, each.minutes);
        EXPECT_EQ(values.squadCostMax, each.cost);
    }
}

TEST_F(StartUp, FindsThePlaceInTheCampaign)
{
    struct Case {
        int provinceReached, missionReached, stored, mission, province, country;
    };
    for (const Case& each : {Case{20, 239, 230, 230, 20, 4},
                             {8, 110, 1005, 1005, 8, 2},
                             {2, 16, 1015, 16, 2, 1},
                             {6, 100, 100, 99, 6, 1}}) {
        Values().provinceReached = each.provinceReached;
        Values().missionReached = each.missionReached;
        Values().currentMission = each.stored;
        SaveAndRestart();
        EXPECT_EQ(std::tuple(Values().currentMission, Values().currentProvinceNum, Values().currentCountryNum),
                  std::tuple(each.mission, each.province, each.country));
        EXPECT_EQ(Values().countryReached, each.country);
    }
}

TEST_F(StartUp, RepairsOptions)
{
    Values().gameSpeed = 1.5f;
    Values().gameMusic = 0;
    Values().eventPopUps = {1, 1};
    SaveAndRestart();
    EXPECT_EQ(Values().gameSpeed, 1.25f);
    EXPECT_FLOAT_EQ(engine::Service<engine::AudioMixer>().Level(kMusicLevel), -80);
    EXPECT_EQ(Values().eventPopUps.size(), 12U);

    Values().gameSpeed = 0;
    SaveAndRestart();
    EXPECT_EQ(Values().gameSpeed, 1) << "a battle would never move";
}

TEST_F(StartUp, MissingLinesAreEmptyAndOnlyThaiHasItsOwnPlaceNames)
{
    Values().ApplyLanguage(LanguageType::th);
    EXPECT_EQ(Constants::provinceName.Text(3), "กรุงเทพ");
    EXPECT_EQ(Constants::packTitle.Text(3), "KIBBELTJES");
    Values().ApplyLanguage(LanguageType::ru);
    EXPECT_EQ(Constants::provinceName.Text(3), "BANGKOK");

    Values().textLine.resize(3);
    Values().UpdateGoalDetails();
    EXPECT_EQ(LineText(Line::Max), "");
}

/// Answers one request on the loopback address, and gives what was asked.
std::future<std::string> ServeOnce(std::string status)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const timeval patience{.tv_sec = 20};
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 1) == 0 &&
                getsockname(listener, generic, &size) == 0);
    engine::Service<GameSettings>().probeHost = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    return std::async(std::launch::async, [listener, answer = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\n\r\n"] {
        const int client = accept(listener, nullptr, nullptr);
        std::string request(1024, '\0');
        recv(client, request.data(), request.size(), 0);
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
        close(listener);
        return request;
    });
}

TEST_F(StartUp, TheProbeAsksOnlyAHostThatIsSet)
{
    EXPECT_FALSE(Values().isConnected);
    for (const auto& [status, connected] : {std::pair("200 OK", true), std::pair("404 Not Found", false)}) {
        std::future<std::string> request = ServeOnce(status);
        std::optional<bool> answer;
        const auto probe = InternetConnectivity::CheckInternetConnection;
        Values().StartRoutine(probe([&answer](bool reached) { answer = reached; }));
        while (!answer) {
            Step();
        }
        EXPECT_EQ(answer, connected);
        EXPECT_THAT(request.get(), testing::StartsWith("GET /connect_test.txt "));
    }
}

} // namespace
} // namespace game
