// The View Select bar: the pictures of its selection toolbar and the texts of its commands, shown
// as tool tips and in the status bar.

BITMAP 837 "images/837.svg"

STRINGTABLE
BEGIN
    5700 "Make the entire model selected (Ctrl-A)"
    5701 "Make the entire model UNselected (Ctrl-U)"
    5702 "Draw a box around the part of the model to be selected"
    5703 "Draw a box around the part of the model to be UNselected"
    5704 "Draw a polygon around the part to be selected (double click to end)"
    5705 "Draw a polygon around the part to be UNselected (double click to end)"
    5706 "Draw a line through the beams and plates to be selected"
    5707 "Draw a line through the beams and plates to be UNselected"
    5708 "Invert the selected state of the model (Ctrl-I)"
    5709 "Select or Unselect based on other criteria"
    5710 "Lock the unselected part of the model (Ctrl-L)"
    5711 "Turn OFF the unselection lock (Ctrl-L)"
    5712 "Save or Recall Selection States for the Model"
    30300 "Draw Design Strips"
END
