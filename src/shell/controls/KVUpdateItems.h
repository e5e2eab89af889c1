#pragma once
// Texts that follow the language: a KVTermTag names the term its object's text shows,
// and KVUpdateItems translates every tagged text under its object once, when the object
// is made and when it starts, swapping the plain font for the game's font in Traditional
// Chinese.
#include "platform/engine/component.h"

#include <string>

class KVTermTag : public platform::Component {
  public:
    std::string term;
};

class KVUpdateItems : public platform::Component {
  public:
    static constexpr const char* kPlainFont = "font";
    bool isChecked = false;

    void Awake() override { UpdateItems(); }
    void Start() override { UpdateItems(); }
    void UpdateItems();
};
