#pragma once
// A form the server lays out: a title and any number of fields, each with its hint and input
// kind, over the running world. OK sends the texts back in field order; Close drops the form.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "ui/GameScreen.h"
#include "ui/WeakListener.h"

class Command;
class GraphicsContext;
class TextField;

class TitleListScreen : public GameScreen, public ActionListener {
public:
    static constexpr int32_t kActionClose = 1;
    static constexpr int32_t kActionOk = 2;
    static constexpr int32_t kRowHeight = 35;

    static std::shared_ptr<TitleListScreen> instance;   // none until getInstance; kept after OK
    static std::shared_ptr<TitleListScreen> getInstance();

    std::vector<std::shared_ptr<TextField>> fields;   // in the server's order
    int32_t fieldCount = 0;
    std::vector<std::string> titleLines;
    int32_t boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
    int32_t focusIndex = 0;
    std::shared_ptr<Command> closeCommand, okCommand;

    TitleListScreen();
    ~TitleListScreen() override;
    TitleListScreen(const TitleListScreen&) = delete;
    TitleListScreen& operator=(const TitleListScreen&) = delete;

    // count fields, new and empty, under the title; then the form is current. count is not
    // negative (the message's reader checks it).
    void show(int32_t count, const std::string& title);
    void setup(const std::string& title);

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void keyPress(int32_t keyCode) override;
    void paint(GraphicsContext& g) override;
    void perform(int32_t actionId, const std::any& param) override;

private:
    std::shared_ptr<ScreenRelay<TitleListScreen>> relay_;
};
