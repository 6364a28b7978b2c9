if
if command
if {condition} { } else { }
