#pragma once
// The server grid: one button per server, chosen by tap or by keys, over the panning backdrop.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/ActionListener.h"
#include "ui/GameScreen.h"

class Command;

class ServerListSubScreen : public GameScreen, public ActionListener {
public:
    static constexpr int32_t kSelectAction = 99;
    static constexpr int32_t kFirstServerAction = 100;

    std::vector<std::shared_ptr<Command>> buttons;
    int32_t selected = 0;
    std::shared_ptr<Command> selectCommand;
    int32_t buttonWidth = 76;
    int32_t buttonHeight = 26;
    int32_t gap = 5;
    int32_t columns = 2;
    int32_t rows = 0;

    ServerListSubScreen();

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void paint(GraphicsContext& g) override;
    void perform(int32_t actionId, const std::any& param) override;
};
