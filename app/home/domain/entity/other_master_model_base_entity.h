#pragma once

#include "home/domain/entity/character_base_entity.h"
#include "home/domain/entity/configuration_base_entity.h"
#include "home/domain/entity/dubious_key_base_entity.h"
#include "home/domain/entity/game_base_entity.h"
#include "home/domain/entity/keystroke_base_entity.h"
#include "home/domain/entity/message_category_base_entity.h"
#include "home/domain/entity/sound_configuration_base_entity.h"

#include <vector>

namespace tavrinex {

// A course's configuration document: everything it needs besides its lessons. A field is empty
// where the document held null or nothing; fields of JsonValue keep the value as it came.
struct OtherMasterModelBaseEntity {
    std::vector<CharacterBaseEntity> characters;
    std::vector<KeystrokeBaseEntity> keystrokes;
    std::vector<GameBaseEntity> games;
    std::vector<DubiousKeyBaseEntity> dubiousKey;
    std::vector<MessageCategoryBaseEntity> messageCategories;
    std::vector<SoundConfigurationBaseEntity> soundConfigurations;
    ConfigurationBaseEntity configuration;
};

}  // namespace tavrinex
