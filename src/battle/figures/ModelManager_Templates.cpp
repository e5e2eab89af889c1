// The figure templates: our own armature under a node carrying the kind's member class
// and the pictures it dresses. Kinds differ in size, tint and shape, so a battle reads
// before any art exists; the bottom-aligned form stands its feet on the node.
#include "battle/figures/CMAngel.h"
#include "battle/figures/CMArcher.h"
#include "battle/figures/CMAssasin.h"
#include "battle/figures/CMBoss1.h"
#include "battle/figures/CMBoss2.h"
#include "battle/figures/CMDancer.h"
#include "battle/figures/CMElf.h"
#include "battle/figures/CMEnemy1.h"
#include "battle/figures/CMEnemy2.h"
#include "battle/figures/CMEnemy3.h"
#include "battle/figures/CMFinalBoss.h"
#include "battle/figures/CMMage.h"
#include "battle/figures/CMPaladin.h"
#include "battle/figures/CMPriest.h"
#include "battle/figures/CMPugilist.h"
#include "battle/figures/CMRareKnight.h"
#include "battle/figures/CMSoldier.h"
#include "battle/figures/CMTamer.h"
#include "battle/figures/CMThief.h"
#include "battle/figures/CMTramp.h"
#include "battle/figures/ModelManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/resources.h"

#include <map>
#include <optional>
#include <string>

using platform::Color;
using platform::Object;
using platform::SpriteRenderer;
using platform::SpriteShape;

namespace {

enum Part : unsigned {
    Head = 1, Body = 2, HandL = 4, HandR = 8, FootL = 16, FootR = 32, EquipL = 64, EquipR = 128,
    Knight = Head | Body | EquipL | EquipR,
};

struct KindLook {
    Color tint;
    float size;  // of the whole figure
    SpriteShape body, head;
};

constexpr SpriteShape R = SpriteShape::Rect, E = SpriteShape::Ellipse;
// By kind 0 to 31.
const KindLook kLooks[ModelManager::kModelKinds] = {
    {Color::rgba8(70, 110, 200), 1.0f, R, E},   {Color::rgba8(120, 60, 180), 1.0f, R, E},
    {Color::rgba8(235, 235, 245), 1.0f, R, E},  {Color::rgba8(60, 150, 70), 1.0f, R, E},
    {Color::rgba8(210, 180, 60), 1.05f, R, E},  {Color::rgba8(120, 20, 40), 1.0f, R, E},
    {Color::rgba8(140, 110, 80), 0.95f, R, E},  {Color::rgba8(120, 220, 120), 0.95f, R, E},
    {Color::rgba8(250, 230, 160), 1.0f, R, E},  {Color::rgba8(90, 170, 60), 0.8f, E, E},
    {Color::rgba8(130, 90, 50), 1.3f, R, R},    {Color::rgba8(150, 70, 170), 0.9f, E, R},
    {Color::rgba8(170, 30, 30), 1.6f, R, R},    {Color::rgba8(60, 60, 70), 1.7f, E, R},
    {Color::rgba8(40, 0, 60), 2.0f, R, E},      {Color::rgba8(0, 40, 90), 2.0f, E, E},
    {Color::rgba8(90, 0, 0), 2.1f, R, R},       {Color::rgba8(255, 200, 40), 1.0f, R, E},
    {Color::rgba8(255, 140, 40), 1.0f, R, E},   {Color::rgba8(40, 220, 255), 1.0f, R, E},
    {Color::rgba8(255, 80, 160), 1.0f, R, E},   {Color::rgba8(200, 255, 80), 1.0f, R, E},
    {Color::rgba8(20, 200, 180), 1.8f, E, R},   {Color::rgba8(30, 30, 40), 0.95f, R, E},
    {Color::rgba8(220, 90, 40), 1.0f, R, E},    {Color::rgba8(160, 160, 170), 1.1f, R, R},
    {Color::rgba8(255, 255, 255), 1.0f, R, E},  {Color::rgba8(255, 220, 120), 1.0f, R, E},
    {Color::rgba8(240, 120, 200), 0.95f, R, E}, {Color::rgba8(40, 140, 140), 1.0f, R, E},
    {Color::rgba8(180, 120, 255), 1.0f, R, E},  {Color::rgba8(255, 60, 60), 1.0f, R, E},
};

// The member of a kind and the pictures it dresses.
unsigned addMember(Object& o, int kind, CharacterModel*& out) {
    auto knight = [&](auto& m) { out = &m; return unsigned(Knight); };
    switch (kind) {
    case 0: return knight(o.addComponent<CMSoldier>());
    case 1: return knight(o.addComponent<CMMage>());
    case 2: return knight(o.addComponent<CMPriest>());
    case 3: return knight(o.addComponent<CMArcher>());
    case 4: return knight(o.addComponent<CMPaladin>());
    case 5: return knight(o.addComponent<CMThief>());
    case 6: return knight(o.addComponent<CMTramp>());
    case 7: return knight(o.addComponent<CMElf>());
    case 8: return knight(o.addComponent<CMAngel>());
    case 9: out = &o.addComponent<CMEnemy1>(); return Head | Body;
    case 10: out = &o.addComponent<CMEnemy2>(); return Head | Body | HandL | HandR | EquipR;
    case 11: out = &o.addComponent<CMEnemy3>(); return Head | Body;
    case 12: out = &o.addComponent<CMBoss1>(); return Head | Body | HandL | HandR | EquipR | FootL | FootR;
    case 14: case 15: case 16: out = &o.addComponent<CMFinalBoss>(); return 0;
    case 23: return knight(o.addComponent<CMAssasin>());
    case 24: return knight(o.addComponent<CMPugilist>());
    case 28: return knight(o.addComponent<CMDancer>());
    case 29: return knight(o.addComponent<CMTamer>());
    case 17: case 18: case 19: case 20: case 21: case 26: case 27: case 30: case 31:
        out = &o.addComponent<CMRareKnight>();
        return 0;
    default: out = &o.addComponent<CMBoss2>(); return 0;  // 13, the dimension boss and the shield
    }
}

// The pictures of the kinds that are not dressed by their member: the special knights,
// the second boss, the final bosses, the dimension boss and the shield. By slot name.
struct OwnPictures {
    const char* head;
    const char* body;
    const char* leftEquip;
    const char* rightEquip;
};
const std::string kKnightArt = "Sprites/AnimationImage/";
const std::string kBossArt = "Sprites/EnemyAnimImage/Boss1AnimImage/";

std::optional<OwnPictures> ownPictures(int kind) {
    switch (kind) {
    case 17: return OwnPictures{"PaladinAnimImage/HeadImage/paladin_head05", "body/b7", "PaladinAnimImage/EquipImage/shield05", "PaladinAnimImage/EquipImage/hammer05"};
    case 18: return OwnPictures{"MageAnimImage/HeadImage/mage_head04", "body/b16", "", "MageAnimImage/EquipImage/rod05"};
    case 19: return OwnPictures{"ArcherAnimImage/HeadImage/archer_head05", "body/b21", "", "ArcherAnimImage/EquipImage/bow_05"};
    case 20: return OwnPictures{"SoldierAnimImage/HeadImage/warrior_head05", "body/b2", "SoldierAnimImage/EquipImage/shield04", "SoldierAnimImage/EquipImage/sword05"};
    case 21: return OwnPictures{"PriestAnimImage/HeadImage/priest_head05", "body/b15", "", "PriestAnimImage/EquipImage/magic_book05"};
    case 26: return OwnPictures{"AngelAnimImage/HeadImage/angel_head05", "AngelAnimImage/BodyImage/angel_body07", "", "AngelAnimImage/EquipImage/angle_staff_05"};
    case 27: return OwnPictures{"ElfAnimImage/HeadImage/elf_head05", "ElfAnimImage/BodyImage/elf_body08", "", "ElfAnimImage/EquipImage/magic_wand_05"};
    case 30: return OwnPictures{"DancerAnimImage/HeadImage/dancer_head05", "DancerAnimImage/BodyImage/dancer_body05", "DancerAnimImage/EquipImage/deancer_staff_05", "DancerAnimImage/EquipImage/deancer_staff_05"};
    case 31: return OwnPictures{"TamerAnimImage/HeadImage/tamer_head05", "TamerAnimImage/BodyImage/tamer_body05", "", "TamerAnimImage/EquipImage/tamer_staff_05"};
    default: return std::nullopt;
    }
}

// The boss look of a kind without a member of its own dressing (1 to 3), or 0.
int bossLook(int kind) {
    switch (kind) {
    case 13: return 2;
    case 14: return 1;
    case 15: return 3;
    case 16: return 2;
    case 22: return 3;
    default: return 0;
    }
}

// A monster shows only the parts its member dresses, so the rig's stand-in shapes of
// the others are cleared. The kinds that keep their own pictures get them here.
void shapeRig(platform::ArmatureData& rig, int kind, unsigned parts) {
    const bool knight = (parts & Knight) == Knight;
    const int boss = bossLook(kind);
    const auto own = ownPictures(kind);
    for (auto& sd : rig.slots) {
        const std::string& n = sd.name;
        const unsigned part = n == "head" ? Head : n == "body" ? Body : n == "leftHand" ? HandL : n == "rightHand" ? HandR
                            : n == "leftFoot" ? FootL : n == "rightFoot" ? FootR : n == "leftEquip" ? EquipL : EquipR;
        if (boss > 0) {
            const std::string k = std::to_string(boss);
            const std::map<std::string, std::string> art{
                {"head", "HeadImage/boss_head0"}, {"body", "BodyImage/boss_body0"},
                {"leftHand", "LeftHandImage/boss_lefthand0"}, {"rightHand", "RightHandImage/boss_righthand0"},
                {"leftFoot", "LeftFootImage/boss_leftfoot0"}, {"rightFoot", "RightFootImage/boss_rightfoot0"},
                {"rightEquip", "EquipImage/knife0"}};
            if (auto it = art.find(n); it != art.end()) sd.picture = kBossArt + it->second + k;
            else sd.color.a = 0;
            continue;
        }
        if (own) {
            const char* pic = n == "head" ? own->head : n == "body" ? own->body : n == "leftEquip" ? own->leftEquip
                            : n == "rightEquip" ? own->rightEquip : nullptr;
            if (pic && *pic) sd.picture = kKnightArt + pic;
            else if (pic) sd.color.a = 0;
            continue;
        }
        // The big monster holds its sword in the rig's other hand.
        const bool unused = kind == 10 ? n == "rightEquip" || (n != "leftEquip" && !(parts & part))
                                       : !knight && parts != 0 && !(parts & part);
        if (unused) sd.color.a = 0;
        // The assassin's off hand and the pugilist's weapons are never dressed; the
        // pugilist's body keeps the template's own.
        if (kind == 23 && n == "leftEquip") sd.color.a = 0;
        if (kind == 24 && (n == "leftEquip" || n == "rightEquip")) sd.color.a = 0;
        if (kind == 24 && n == "body") sd.picture = kKnightArt + "body/b10";
    }
}

void addPictures(Object& root, CharacterModel& m, const platform::ArmatureData& rig, unsigned parts, int kind) {
    using Field = platform::Ref<SpriteRenderer> CharacterModel::*;
    const struct {
        Part part;
        const char* slot;
        Field field;
    } pictures[] = {
        {Head, "head", &CharacterModel::_replaceHeadImg},
        {Body, "body", &CharacterModel::_replaceBodyImg},
        {HandL, "leftHand", &CharacterModel::_replaceHandLeftImg},
        {HandR, "rightHand", &CharacterModel::_replaceHandRightImg},
        {FootL, "leftFoot", &CharacterModel::_replaceFootLeftImg},
        {FootR, "rightFoot", &CharacterModel::_replaceFootRightImg},
        {EquipL, "leftEquip", &CharacterModel::_replaceEquipLeftImg},
        {EquipR, "rightEquip", &CharacterModel::_replaceEquipRightImg},
    };
    for (const auto& p : pictures) {
        if (!(parts & p.part)) continue;
        Object& img = root.engine().createObject(std::string("replace_") + p.slot, &root);
        img.setActive(false);
        auto& r = img.addComponent<SpriteRenderer>();
        r.inheritSorting = true;
        for (const auto& sd : rig.slots)
            if (sd.name == p.slot) r.size = sd.size;  // until a picture gives its own size
        m.*p.field = platform::Ref<SpriteRenderer>(r);
    }
    // The assassin's weapon picture is the template's until a worn item replaces it.
    if (auto* blade = m._replaceEquipRightImg.get(); blade && kind == 23)
        blade->sprite = kBossArt + "EquipImage/knife02";
}

Object& buildModel(platform::Engine& e, Object* parent, int kind, bool bottom) {
    const KindLook& look = kLooks[kind];
    Object& root = e.createObject(ModelManager::templateName(kind, bottom), parent);
    Object& rigNode = e.createObject("Armature", &root);
    // The regular form is centred on its node; the bottom-aligned one stands on it.
    const float scale = 0.6f * look.size;
    // A small monster is one picture in the head slot: it is lowered to stand on the ground.
    const float lowered = kind == 9 || kind == 11 ? 0.37f : 0.0f;
    rigNode.transform.localPosition = {0, ((bottom ? 0.0f : -0.7f) - lowered) * scale};
    rigNode.transform.localScale = {scale, scale};
    platform::ArmatureData rig = platform::ArmatureData::figure(look.tint);
    for (auto& sd : rig.slots) {
        if (sd.name == "body") sd.shape = look.body;
        if (sd.name == "head") sd.shape = look.head;
    }
    CharacterModel* model = nullptr;
    const unsigned parts = addMember(root, kind, model);
    shapeRig(rig, kind, parts);
    auto& armature = rigNode.addComponent<platform::Armature>();
    armature.build(rig);
    model->_armatureComp = platform::Ref<platform::Armature>(armature);
    model->isFinalBossModel = kind >= 14 && kind <= 16;
    // Our figure pictures are drawn at 128 pixels a unit of the rig.
    model->PixelImgToImgRatio = model->hairPixelImgToImgRatio = 128;
    addPictures(root, *model, rig, parts, kind);
    return root;
}

}  // namespace

void ModelManager::registerModelTemplates(platform::Engine& engine) {
    platform::Resources& resources = engine.resources();
    for (int kind = 0; kind < kModelKinds; ++kind)
        for (bool bottom : {false, true}) {
            if (bottom && kind >= kFirstRegularOnlyKind) continue;
            resources.registerTemplate("Models/" + templateName(kind, bottom),
                                       [kind, bottom](platform::Engine& e, Object* parent) -> Object& {
                                           return buildModel(e, parent, kind, bottom);
                                       });
        }
}
