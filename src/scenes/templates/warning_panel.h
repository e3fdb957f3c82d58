/*
 * Declares a builder that makes an existing node the backdrop of a warning.
 */
#pragma once

class Node;

void BuildWarningPanel(Node& backdrop);
