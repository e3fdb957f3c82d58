#include "app/launch.h"
#include "platform/scene/app.h"

int main() {
  LaunchGame();
  App::Shutdown();
}
