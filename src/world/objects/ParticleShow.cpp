#include "world/objects/ParticleShow.h"

#include "device/GameMath.h"
#include "device/SysUtil.h"
#include "gfx/GraphicsContext.h"
#include "ui/GameCanvas.h"
#include "world/objects/ParticleBurst.h"

Vector<std::shared_ptr<ParticleBurst>> ParticleShow::bursts;
bool ParticleShow::isLaunched = false;
int32_t ParticleShow::rocketStep = 0;
int64_t ParticleShow::lastStepTime = 0;
int64_t ParticleShow::stepInterval = ParticleShow::kStepIntervalMs;
RandomGen ParticleShow::random;

void ParticleShow::tick() {
    if (!isLaunched) return;
    const int64_t now = SysUtil::currentTimeMillis();
    if (now - lastStepTime >= stepInterval) {
        ++rocketStep;
        lastStepTime = now;
    }
    if (rocketStep <= kRocketSteps) return;
    isLaunched = false;
    bursts.removeAllElements();
    const int32_t w = GameCanvas::width, h = GameCanvas::height;
    bursts.addElement(
        std::make_shared<ParticleBurst>(GameMath::random(50, w - 50), GameMath::random(h - 100, h), 5, 72));
}

// The rocket is never drawn, so its three launch kinds differ in nothing visible; the kind is
// still drawn from the show's generator, which keeps that generator's sequence as it should be.
void ParticleShow::launch() {
    const int32_t kind = GameMath::abs(random.nextInt()) % 3;
    (void)kind;
    isLaunched = true;
    rocketStep = 0;
}

void ParticleShow::paint(GraphicsContext& g) {
    tick();
    g.setColor(0xFF0000);
    for (int32_t i = 0; i < bursts.size(); ++i) bursts.elementAt(i)->paint(g);
    if (!isLaunched) launch();
}
