#include "net/NetConnect.h"

#include "engine/ProfileFile.h"
#include "platform/FormDialog.h"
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

bool askConnectParams(NetConnectParams& params) {
    std::vector<platform::FormField> fields = {
        {"Host (H) or join (J) a game", params.host ? "H" : "J", 1, false},
        {"Host address to join", params.address, 63, false},
        {"Port", params.port ? std::to_string(params.port) : "5150", 5, true},
        {"Your name", params.name, size_t(NetSession::NAME_SIZE - 1), false},
        {"Players to wait for (host)", std::to_string(params.players), 1, true},
        {"Money option (host)", params.money ? std::to_string(params.money) : "", 1, true},
    };
    if (!platform::formDialog("Network Game", fields))
        return false;
    const char mode = fields[0].value.empty() ? 'J' : fields[0].value[0];
    params.host = mode == 'h' || mode == 'H';
    params.address = fields[1].value.empty() ? "127.0.0.1" : fields[1].value;
    params.port = uint16_t(intFrom(fields[2].value.c_str(), 0));
    params.name = fields[3].value;
    params.players = std::clamp(intFrom(fields[4].value.c_str(), 2), 1, NetSession::MAX_PLAYERS);
    params.money = intFrom(fields[5].value.c_str(), 0);
    return params.host || params.port != 0;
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
    // The environment answers for scripts; else the form asks, with the last answers filled in,
    // unless the settings say not to ask (NetAsk=0).
    const bool fromScript = fromEnvironment(params);
    const bool remembered = !fromScript && fromSettings(settings, params);
    const bool ask = !fromScript && !(remembered && settings && settings->getInt("NetAsk", 1) == 0);
    if (ask && !askConnectParams(params))
        return nullptr;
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
