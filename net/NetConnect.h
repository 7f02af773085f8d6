#pragma once

#include "net/NetSession.h"

class ProfileFile;

// The connection step: how this player takes part (host a game on a port, or join a host and port;
// the name; for the host, how many players to wait for and the "Money" option). The answers come
// from the environment (YARLO_NET "host:PORT" or "join:ADDRESS:PORT", YARLO_NET_NAME,
// YARLO_NET_PLAYERS, YARLO_NET_MONEY) when it names them, else from the settings file (NetMode
// "Host" or "Join", NetAddress, NetPort, NetName, NetPlayers, NetMoney); false without any.
bool connectParamsFrom(ProfileFile* settings, NetConnectParams& params);
// The answers kept in the settings file for next time.
void rememberConnectParams(ProfileFile* settings, const NetConnectParams& params);
// The whole step: the answers, then the session; null (told to the user) when there is none.
std::unique_ptr<NetSession> openNetSession(ProfileFile* settings);
