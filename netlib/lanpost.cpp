// The exported C interface over the server and client objects.
#include "netlib/lanpost.h"

#include <unistd.h>

#include <cstring>

#include "netlib/client.h"
#include "netlib/errors.h"
#include "netlib/host_addresses.h"
#include "netlib/server.h"

struct NetServer {
    std::unique_ptr<lanpost::Server> server;
};

struct NetClient {
    lanpost::Client client;
};

namespace {

using namespace lanpost;

std::optional<uint16_t> PortOf(int32_t port) {
    if (port <= 0 || port > 0xFFFF) return std::nullopt;
    return static_cast<uint16_t>(port);
}

std::span<const uint8_t> PackOf(const void* dataPack, int32_t length) {
    if (!dataPack || length <= 0) return {};
    return {static_cast<const uint8_t*>(dataPack), static_cast<size_t>(length)};
}

std::string DumpPath(const char* folder) {
    std::string path;
    if (!folder || folder[0] != '/') {
        char current[4096];
        if (!getcwd(current, sizeof current)) return {};
        path = current;
        if (folder && folder[0]) path += std::string("/") + folder;
    } else {
        path = folder;
    }
    return path + "/server.dmp";
}

}  // namespace

extern "C" {

int32_t DllInitialize(void) { return 1; }

const char* net_getloopback(void* serverInfo, int32_t port) {
    const auto validPort = PortOf(port);
    if (!serverInfo || !validPort) return ErrorText(NetError::InvalidParameter);
    const auto addresses = HostAddresses();
    if (addresses.empty()) return ErrorText(NetError::CannotResolveHost);
    const ServerInfo info{HostName(), "loopback server",
                          MakeAddress(ntohl(addresses.front().s_addr), *validPort)};
    EncodeServerInfo(info,
                     std::span<uint8_t, kServerInfoSize>(static_cast<uint8_t*>(serverInfo), kServerInfoSize));
    return nullptr;
}

NetServer* net_server_init(uint32_t flags, int32_t port, int32_t maxGames, const void* dataPack,
                           int32_t dataPackLength, const char* dumpFolder, LanpostInterfaceChooser chooser,
                           void* chooserContext) {
    const auto validPort = PortOf(port);
    if (!validPort) return nullptr;
    ServerOptions options;
    options.flags = flags;
    options.port = *validPort;
    options.maxGames = static_cast<uint32_t>(std::max(maxGames, 0));
    options.dataPack = PackOf(dataPack, dataPackLength);
    if (flags & kDumpFlag) options.dumpPath = DumpPath(dumpFolder);
    if (chooser) {
        options.chooseAddress = [chooser, chooserContext](const std::vector<in_addr>& addresses) -> size_t {
            std::vector<std::string> texts;
            for (const in_addr& address : addresses) texts.push_back(DottedQuad(address));
            std::vector<const char*> pointers;
            for (const auto& text : texts) pointers.push_back(text.c_str());
            const int32_t chosen =
                chooser(static_cast<int32_t>(pointers.size()), pointers.data(), chooserContext);
            return chosen < 0 ? 0 : static_cast<size_t>(chosen);
        };
    }
    auto server = Server::Start(options);
    if (!server) return nullptr;
    return new NetServer{std::move(server)};
}

void net_server_done(NetServer* server) { delete server; }

NetClient* net_client_init(uint32_t flags, int32_t port, const void* dataPack, int32_t dataPackLength) {
    const auto validPort = PortOf(port);
    if (!validPort) return nullptr;
    return new NetClient{Client(flags, *validPort, PackOf(dataPack, dataPackLength))};
}

void net_client_done(NetClient* client) { delete client; }

const char* net_client_scanservers(NetClient* client, int32_t* count, void* servers, int32_t seconds) {
    if (!client) {
        if (count) *count = 0;
        return ErrorText(NetError::InvalidObject);
    }
    return ScanServers(client->client.ServerPort(), count, static_cast<uint8_t*>(servers), seconds);
}

const char* net_client_connect(NetClient* client, const void* serverInfo) {
    if (!client) return ErrorText(NetError::InvalidObject);
    if (!serverInfo) return ErrorText(NetError::InvalidParameter);
    return client->client.Connect(
        std::span<const uint8_t, kServerInfoSize>(static_cast<const uint8_t*>(serverInfo), kServerInfoSize));
}

const char* net_client_game_create(NetClient* client, const void* gameDesc, void* playerDesc) {
    if (!client) return ErrorText(NetError::InvalidObject);
    return client->client.CreateGame(static_cast<const uint8_t*>(gameDesc),
                                     static_cast<uint8_t*>(playerDesc));
}

const char* net_client_game_list(NetClient* client, int32_t* count, void* games) {
    if (!client) return ErrorText(NetError::InvalidObject);
    return client->client.ListGames(count, static_cast<uint8_t*>(games));
}

const char* net_client_game_join(NetClient* client, void* playerDesc) {
    if (!client) return ErrorText(NetError::InvalidObject);
    return client->client.JoinGame(static_cast<uint8_t*>(playerDesc));
}

const char* net_client_player_list(NetClient* client, int32_t* count, void* players, int32_t* total,
                                   int32_t* started) {
    if (!client) return ErrorText(NetError::InvalidObject);
    return client->client.ListPlayers(count, static_cast<uint8_t*>(players), total, started);
}

const char* net_client_game_start(NetClient* client) {
    if (!client) return ErrorText(NetError::InvalidObject);
    return client->client.StartGame();
}

const char* net_client_game_leave(NetClient* client) {
    if (!client) return ErrorText(NetError::InvalidObject);
    return client->client.LeaveGame();
}

const char* net_client_game_abort(NetClient* client) {
    if (!client) return ErrorText(NetError::InvalidObject);
    return client->client.AbortGame();
}

const char* net_client_send_message(NetClient* client, uint32_t target, const void* data, int32_t length) {
    if (!client) return ErrorText(NetError::InvalidObject);
    return client->client.SendMessage(target, static_cast<const uint8_t*>(data), length);
}

const char* net_client_recv_message(NetClient* client, uint32_t* sender, void* buffer, int32_t* length) {
    if (!client) return ErrorText(NetError::InvalidObject);
    return client->client.ReceiveMessage(sender, static_cast<uint8_t*>(buffer), length);
}

const char* net_client_write(NetClient* client, const void* data, int32_t length) {
    if (!client) return ErrorText(NetError::InvalidObject);
    return client->client.Write(static_cast<const uint8_t*>(data), length);
}

const char* net_client_read(NetClient* client, uint32_t* sender, void* buffer, int32_t* length) {
    if (!client) return ErrorText(NetError::InvalidObject);
    return client->client.Read(sender, static_cast<uint8_t*>(buffer), length);
}

const char* net_client_get_datapack(NetClient* client, void* buffer, int32_t capacity, int32_t* length) {
    if (!client) return ErrorText(NetError::InvalidObject);
    return client->client.GetDataPack(static_cast<uint8_t*>(buffer), capacity, length);
}

const char* net_client_player_kick(NetClient* client, uint32_t player) {
    if (!client) return ErrorText(NetError::InvalidObject);
    return client->client.Kick(player);
}

const char* net_client_player_kickban(NetClient* client, uint32_t player) {
    if (!client) return ErrorText(NetError::InvalidObject);
    return client->client.KickBan(player);
}

}  // extern "C"
