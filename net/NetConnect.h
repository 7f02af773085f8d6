#pragma once

#include "net/NetSession.h"

class ProfileFile;

// The connection step: how this player takes part (host a game on a port, or join a host and port;
// the name; for the host, how many players to wait for and the "Money" option). The answers come
// from the environment (YARLO_NET "host:PORT" or "join:ADDRESS:PORT", YARLO_NET_NAME,
// YARLO_NET_PLAYERS, YARLO_NET_MONEY) when it names them, else from the settings file (NetMode
// "Host" or "Join", NetAddress, NetPort, NetName, NetPlayers, NetMoney); false without any.
bool connectParamsFrom(ProfileFile* settings, NetConnectParams& params);
// The connection form, filled with the answers given; false when the user cancels or no form can
// be shown.
bool askConnectParams(NetConnectParams& params);
// The answers kept in the settings file for next time.
void rememberConnectParams(ProfileFile* settings, const NetConnectParams& params);
// The whole step: the answers (the environment's, else the form's, which the settings fill and
// NetAsk=0 in them skips), then the session; null when there is none (a failure is told to the user,
// a cancelled form is not).
std::unique_ptr<NetSession> openNetSession(ProfileFile* settings);
