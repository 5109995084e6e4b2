/*
 * Turns a clan role number into its display title, taking the texts from UiText.
 */
#include "world/objects/LabelLookup.h"

#include "ui/UiText.h"

std::string LabelLookup::getLabel(int32_t role) {
    switch (role) {
        case kLeader: return UiText::clanLeader;
        case kCoLeader: return UiText::clanColeader;
        case kMember: return UiText::member;
        default: return "";
    }
}
