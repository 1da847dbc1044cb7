#include "game/ui/core/uGracze.h"

#include <algorithm>
#include <cstring>

#include "game/logic/byte_codec.h"
#include "game/logic/game_logs.h"

namespace zarna {
namespace {

constexpr size_t kDescHeader = LANPOST_PLAYER_DESC_SIZE;
constexpr size_t kNameField = 32;

std::string TextUpToZero(std::span<const uint8_t> bytes) {
    const auto zero = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    return std::string(bytes.begin(), zero);
}

}  // namespace

PlayerDescSlot EncodePlayerDesc(const PlayerDesc& desc) {
    std::vector<uint8_t> bytes;
    ByteWriter out(bytes);
    out.I32(desc.GameId);
    out.I32(desc.PlayerId);
    const std::string_view name = std::string_view(desc.Name).substr(0, kPlayerDescNameCapacity);
    out.Bytes(std::span(reinterpret_cast<const uint8_t*>(name.data()), name.size()));
    out.Zeros(kNameField - name.size());
    out.Bytes(desc.IdentityKey);
    const size_t extra = std::min(desc.Extra.size(), kPlayerDescSlot - kDescHeader);
    out.U32(static_cast<uint32_t>(extra));
    out.Bytes(std::span(desc.Extra).first(extra));
    PlayerDescSlot slot{};
    std::copy(bytes.begin(), bytes.end(), slot.begin());
    return slot;
}

PlayerDesc DecodePlayerDesc(std::span<const uint8_t, kPlayerDescSlot> slot) {
    ByteReader in(slot);
    PlayerDesc desc;
    desc.GameId = in.I32();
    desc.PlayerId = in.I32();
    std::array<uint8_t, kNameField> name{};
    in.Bytes(name);
    desc.Name = TextUpToZero(std::span(name).first(kPlayerDescNameCapacity));
    in.Bytes(desc.IdentityKey);
    const uint32_t declared = in.U32();
    const size_t extra = std::min<size_t>(declared, in.Remaining());
    desc.Extra.resize(extra);
    in.Bytes(desc.Extra);
    return desc;
}

RosterNetCalls& RosterNet() {
    static RosterNetCalls calls;
    return calls;
}

PersonClient& PersonClient::operator=(PersonClient&& other) noexcept {
    if (this != &other) {
        Close();
        client_ = std::exchange(other.client_, nullptr);
    }
    return *this;
}

void PersonClient::Close() {
    if (!client_) return;
    NetClient* client = std::exchange(client_, nullptr);
    RosterNet().GameLeave(client);
    RosterNet().ClientDone(client);
}

TPlayerNode::TPlayerNode() { StateLogLine("Tworzenie gracza"); }

TPlayerNode::~TPlayerNode() { StateLogLine("Niszczenie gracza"); }

void TPlayerNode::SetLocalPerson(std::string_view nick, int32_t picture) {
    Nick = std::string(nick.substr(0, kPlayerNickCapacity));
    Picture = picture;
    Kind = PersonKind::Local;
    Desc.Name = std::string(nick.substr(0, kPlayerDescNameCapacity));
    Desc.Extra = {static_cast<uint8_t>(picture)};
    Desc.IdentityKey = {};
}

TPlayerList::TPlayerList() { StateLogLine("Tworze liste graczy"); }

TPlayerList::~TPlayerList() {
    StateLogLine("Niszcze liste grczy");
    Clear();
}

int TPlayerList::PlayerCount() const {
    StateLogLine("Zwracam ilosc graczy");
    return static_cast<int>(nodes_.size());
}

TPlayerNode* TPlayerList::At(int position) const {
    return position >= 1 && size_t(position) <= nodes_.size() ? nodes_[position - 1].get() : nullptr;
}

TPlayerNode* TPlayerList::WithPlayerId(int32_t playerId) const {
    for (const auto& node : nodes_) {
        if (node->PlayerId() == playerId) return node.get();
    }
    return nullptr;
}

int TPlayerList::LocalCount() const {
    const auto firstNetwork = std::find_if(nodes_.begin(), nodes_.end(),
                                           [](const auto& node) { return node->Kind != PersonKind::Local; });
    return static_cast<int>(firstNetwork - nodes_.begin());
}

TPlayerList::Chain TPlayerList::DetachNetworkPlayers() {
    const auto firstNetwork = nodes_.begin() + LocalCount();
    Chain detached(std::make_move_iterator(firstNetwork), std::make_move_iterator(nodes_.end()));
    nodes_.erase(firstNetwork, nodes_.end());
    return detached;
}

void TPlayerList::RemoveNetworkPlayers() {
    StateLogLine("Usuwam graczy sieciowych");
    DetachNetworkPlayers();
}

bool TPlayerList::RequestNetworkPlayers(Chain& added, bool& started) {
    if (nodes_.empty() || nodes_.front()->Kind != PersonKind::Local || !nodes_.front()->Client) return false;
    std::vector<uint8_t> slots(kPlayerDescSlot * kMaxListedPlayers);
    int32_t count = kMaxListedPlayers, total = 0, startedFlag = 0;
    const char* error =
        RosterNet().PlayerList(nodes_.front()->Client.Get(), &count, slots.data(), &total, &startedFlag);
    Count = count;
    Total = total;
    if (error) return false;
    started = startedFlag != 0;
    const int locals = LocalCount();
    for (int32_t i = 0; i < std::clamp(count, 0, kMaxListedPlayers); ++i) {
        PlayerDesc desc = DecodePlayerDesc(std::span<const uint8_t, kPlayerDescSlot>(
            slots.data() + size_t(i) * kPlayerDescSlot, kPlayerDescSlot));
        const bool ownPerson = std::any_of(nodes_.begin(), nodes_.begin() + locals, [&](const auto& node) {
            return node->PlayerId() == desc.PlayerId;
        });
        if (ownPerson) continue;
        auto node = std::make_unique<TPlayerNode>();
        node->Kind = PersonKind::Network;
        node->Nick = desc.Name.substr(0, kPlayerNickCapacity);
        node->Picture = desc.Extra.empty() ? 0 : desc.Extra.front();
        node->Desc = std::move(desc);
        added.push_back(std::move(node));
    }
    return true;
}

bool TPlayerList::AddNetworkPlayers() {
    StateLogLine("Dodaje graczy sieciowych");
    Chain added;
    bool started = false;
    if (!RequestNetworkPlayers(added, started)) return false;
    for (auto& node : added) nodes_.push_back(std::move(node));
    return started;
}

bool TPlayerList::RefreshPlayerList(bool networkOn) {
    if (!networkOn) {
        RemoveNetworkPlayers();
        return false;
    }
    StateLogLine("Odswiezam liste graczy");
    if (LocalCount() == 0) return false;
    Chain old = DetachNetworkPlayers();
    StateLogLine("Dodaje graczy sieciowych");
    Chain added;
    bool started = false;
    if (!RequestNetworkPlayers(added, started)) {
        for (auto& node : old) nodes_.push_back(std::move(node));
        return false;
    }
    for (auto& node : added) {
        const auto same = std::find_if(old.begin(), old.end(),
                                       [&](const auto& was) { return was->PlayerId() == node->PlayerId(); });
        node->Silent = same != old.end() && (*same)->Silent;
        GameMasterId() = std::min(GameMasterId(), node->PlayerId());
        nodes_.push_back(std::move(node));
    }
    return started;
}

void TPlayerList::AddPlayer(std::unique_ptr<TPlayerNode> node, bool networkOn) {
    GameLogLine("Dodaj gracza");
    StateLogLine("Usuwam graczy sieciowych");
    Chain old = DetachNetworkPlayers();
    nodes_.push_back(std::move(node));
    if (!networkOn) RenumberLocalPersons();
    StateLogLine("Dodaje graczy sieciowych");
    Chain added;
    bool started = false;
    Chain& network = RequestNetworkPlayers(added, started) ? added : old;
    for (auto& person : network) nodes_.push_back(std::move(person));
    GameLogEnd("Dodaj gracza");
}

std::unique_ptr<TPlayerNode> TPlayerList::Unlink(int position) {
    if (position < 1 || size_t(position) > nodes_.size()) return nullptr;
    std::unique_ptr<TPlayerNode> node = std::move(nodes_[position - 1]);
    nodes_.erase(nodes_.begin() + position - 1);
    return node;
}

void TPlayerList::RenumberLocalPersons() {
    const int locals = LocalCount();
    for (int i = 0; i < locals; ++i) nodes_[i]->Desc.PlayerId = -(i + 1);
}

void TPlayerList::Clear() { nodes_.clear(); }

TPlayerList& PlayerRoster() {
    static TPlayerList roster;
    return roster;
}

int32_t& GameMasterId() {
    static int32_t id = 0;
    return id;
}

}  // namespace zarna
