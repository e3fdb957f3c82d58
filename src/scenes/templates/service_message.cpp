/*
 * Builds a centred, outlined label that starts empty, and hands it to the ServiceMessage component
 * on the same node.
 */
#include "scenes/templates/service_message.h"

#include "game/glue/service_message.h"
#include "platform/ui/builders.h"

void BuildServiceMessage(Node& line) {
  ui::BoxOf(line).SetPlace(ui::Centred({}, {1120, 72}));
  ui::Label& label = ui::AddLabel(line, "Text", "", 32, ui::Stretched(10));
  label.color = kWhite;
  label.outline = 2;
  label.bestFit = true;
  line.Add<Daxo::Linker::ServiceMessage>().message = label;
}
