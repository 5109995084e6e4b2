#include "world/WorldScreen.h"

#include "world/objects/NamedValue.h"
#include "world/objects/ServerRecordA.h"
#include "world/objects/items/ItemOptionTemplate.h"

std::vector<std::shared_ptr<ServerRecordA>> WorldScreen::charClasses;
std::vector<std::shared_ptr<ItemOptionTemplate>> WorldScreen::itemOptionTemplates;
std::vector<std::shared_ptr<NamedValue>> WorldScreen::skillOptionTemplates;
std::vector<int64_t> WorldScreen::powerTable;
