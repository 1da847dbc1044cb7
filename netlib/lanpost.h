/* Lanpost: lobby and messaging over UDP on a local network.
 *
 * A call succeeds when it returns a null text; otherwise it returns a text owned by the library,
 * "NNN NETERR message", or a denial text from the server kept in the client until its next failing
 * request or net_client_done.
 *
 * Records are byte layouts (little-endian, no padding):
 *   ServerInfo, 584 bytes: record size (4, always 584), host text (256, zero-terminated), server name
 *     (256, zero-terminated), address length (4: 16 when the socket address is valid, 0 when the host
 *     text is to be resolved), socket address (16: family 2 LE, port BE, IPv4 address, 8 zeros),
 *     48 zero bytes.
 *   GameDesc, 48 + n bytes: game id (4), name (32, zero-terminated), players (4), maximum players (4),
 *     extra length n (4), extra bytes (n).
 *   PlayerDesc, 60 + n bytes: game id (4), player id (4), name (32, zero-terminated), identity key (16,
 *     all zero for none), extra length n (4), extra bytes (n).
 * Arrays of GameDesc and PlayerDesc have one 1024-byte slot per element; arrays of ServerInfo are
 * plain arrays of 584-byte records.
 *
 * The protocol has no authentication: any station on the network can speak to a server.
 */
#ifndef LANPOST_H
#define LANPOST_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LANPOST_API __attribute__((visibility("default")))

#define LANPOST_SERVER_INFO_SIZE 584
#define LANPOST_DESC_SLOT_SIZE 1024
#define LANPOST_GAME_DESC_SIZE 48
#define LANPOST_PLAYER_DESC_SIZE 60
#define LANPOST_ALL_PLAYERS 0xFFFFFFFFu
/* net_server_init flag: write every received datagram into "server.dmp". */
#define LANPOST_SERVER_DUMP 1u

typedef struct NetServer NetServer;
typedef struct NetClient NetClient;

/* Asked by net_server_init when this host has several IPv4 addresses: `addresses` holds `count`
 * texts "a.b.c.d", the first being the default; returns the index of the one to serve on. */
typedef int32_t (*LanpostInterfaceChooser)(int32_t count, const char* const* addresses, void* context);

/* The library's entry routine; reports success (1). */
LANPOST_API int32_t DllInitialize(void);

/* Fills a ServerInfo with this host's name, "loopback server" and its first address with `port`. */
LANPOST_API const char* net_getloopback(void* serverInfo, int32_t port);

/* Starts a server receiving on `port` on every interface. With LANPOST_SERVER_DUMP the dump file
 * "server.dmp" is written in `dumpFolder` (null: the current folder, resolved once here); the caller
 * deletes it from there. `chooser` (may be null: the first address) picks the address the server
 * announces and sends from. Null when the server cannot be started. */
LANPOST_API NetServer* net_server_init(uint32_t flags, int32_t port, int32_t maxGames, const void* dataPack,
                                       int32_t dataPackLength, const char* dumpFolder,
                                       LanpostInterfaceChooser chooser, void* chooserContext);
/* Stops the server; returns when its threads have ended. */
LANPOST_API void net_server_done(NetServer* server);

/* A client for servers on `port`; the data pack only announces its length and byte sum. */
LANPOST_API NetClient* net_client_init(uint32_t flags, int32_t port, const void* dataPack,
                                       int32_t dataPackLength);
LANPOST_API void net_client_done(NetClient* client);

/* Broadcasts a discovery request and collects up to *count ServerInfo replies for `seconds`. */
LANPOST_API const char* net_client_scanservers(NetClient* client, int32_t* count, void* servers,
                                               int32_t seconds);
LANPOST_API const char* net_client_connect(NetClient* client, const void* serverInfo);
/* Creates a game and joins it; the player record receives the game and player ids. */
LANPOST_API const char* net_client_game_create(NetClient* client, const void* gameDesc, void* playerDesc);
LANPOST_API const char* net_client_game_list(NetClient* client, int32_t* count, void* games);
/* Joins the game named by the player record's game id; the record receives the player id. */
LANPOST_API const char* net_client_game_join(NetClient* client, void* playerDesc);
LANPOST_API const char* net_client_player_list(NetClient* client, int32_t* count, void* players,
                                               int32_t* total, int32_t* started);
LANPOST_API const char* net_client_game_start(NetClient* client);
LANPOST_API const char* net_client_game_leave(NetClient* client);
LANPOST_API const char* net_client_game_abort(NetClient* client);
LANPOST_API const char* net_client_send_message(NetClient* client, uint32_t target, const void* data,
                                                int32_t length);
LANPOST_API const char* net_client_recv_message(NetClient* client, uint32_t* sender, void* buffer,
                                                int32_t* length);
/* Appends game data to the packet being written; null data or length 0 sends what was written, and a
 * packet that holds 1020 bytes is sent by itself. The server passes every packet on to the other
 * players of the game, each exactly once and in order. Never blocks. Errors: "015 NETERR You havent
 * joined any game"; "021 NETERR Connection lost" once the stream is broken (the server stopped
 * acknowledging, or too much is waiting). */
LANPOST_API const char* net_client_write(NetClient* client, const void* data, int32_t length);
/* Takes up to *length bytes of the oldest packet of game data received, never bytes of two packets;
 * *sender is the player who wrote them, *length the bytes copied (0: nothing waiting). "021 NETERR
 * Connection lost" once the stream is broken or the reader has fallen 4096 packets behind (what
 * arrives after that is still acknowledged, so the game goes on for the others). */
LANPOST_API const char* net_client_read(NetClient* client, uint32_t* sender, void* buffer, int32_t* length);
/* *length is the length of the data pack once it has been received whole (0 until then); the pack is
 * copied into `buffer` when it fits in `capacity`. */
LANPOST_API const char* net_client_get_datapack(NetClient* client, void* buffer, int32_t capacity,
                                                int32_t* length);
LANPOST_API const char* net_client_player_kick(NetClient* client, uint32_t player);
LANPOST_API const char* net_client_player_kickban(NetClient* client, uint32_t player);

#ifdef __cplusplus
}
#endif

#endif
