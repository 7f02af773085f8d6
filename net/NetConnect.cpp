#include "net/NetConnect.h"

#include "engine/ProfileFile.h"
#include "platform/MessageBox.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

namespace {

int intFrom(const char* text, int defaultValue) {
    if (!text || !*text)
        return defaultValue;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end && *end == 0 && value >= 0 && value <= 65535 ? int(value) : defaultValue;
}

bool fromEnvironment(NetConnectParams& params) {
    const char* how = std::getenv("YARLO_NET");
    if (!how || !*how)
        return false;
    const std::string text = how;
    if (text.rfind("host:", 0) == 0) {
        params.host = true;
        params.port = uint16_t(intFrom(text.c_str() + 5, 0));
    } else if (text.rfind("join:", 0) == 0) {
        const size_t colon = text.rfind(':');
        if (colon <= 5)
            return false;
        params.host = false;
        params.address = text.substr(5, colon - 5);
        params.port = uint16_t(intFrom(text.c_str() + colon + 1, 0));
    } else {
        return false;
    }
    if (const char* name = std::getenv("YARLO_NET_NAME"))
        params.name = name;
    params.players = intFrom(std::getenv("YARLO_NET_PLAYERS"), params.players);
    params.money = intFrom(std::getenv("YARLO_NET_MONEY"), params.money);
    return params.host || params.port != 0;
}

bool fromSettings(ProfileFile* settings, NetConnectParams& params) {
    if (!settings)
        return false;
    char text[128];
    settings->getString("NetMode", "", text, sizeof text);
    if (strcasecmp(text, "Host") == 0)
        params.host = true;
    else if (strcasecmp(text, "Join") == 0)
        params.host = false;
    else
        return false;
    settings->getString("NetAddress", "127.0.0.1", text, sizeof text);
    params.address = text;
    params.port = uint16_t(std::clamp(settings->getInt("NetPort", 0), 0, 65535));
    settings->getString("NetName", "", text, sizeof text);
    params.name = text;
    params.players = std::clamp(settings->getInt("NetPlayers", 2), 1, NetSession::MAX_PLAYERS);
    params.money = std::max(settings->getInt("NetMoney", 0), 0);
    return params.host || params.port != 0;
}

} // namespace

bool connectParamsFrom(ProfileFile* settings, NetConnectParams& params) {
    return fromEnvironment(params) || fromSettings(settings, params);
}

void rememberConnectParams(ProfileFile* settings, const NetConnectParams& params) {
    if (!settings)
        return;
    settings->writeString("NetMode", params.host ? "Host" : "Join");
    settings->writeString("NetAddress", params.address.c_str());
    settings->writeInt("NetPort", params.port);
    settings->writeString("NetName", params.name.c_str());
    settings->writeInt("NetPlayers", params.players);
    settings->writeInt("NetMoney", params.money);
}

std::unique_ptr<NetSession> openNetSession(ProfileFile* settings) {
    NetConnectParams params;
    if (!connectParamsFrom(settings, params)) {
        platform::messageBox("No network game is set up. Name the host's port, or the host and port to join, "
                             "in YARLO_NET or in POKER.INI (NetMode, NetAddress, NetPort).",
                             "Network Error", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Warning);
        return nullptr;
    }
    std::string error;
    auto session = NetSession::open(params, error);
    if (!session) {
        platform::messageBox(error.c_str(), "Network Error", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Warning);
        return nullptr;
    }
    rememberConnectParams(settings, params);
    return session;
}
