// Dialogs of handing the model between the programs of the line.
