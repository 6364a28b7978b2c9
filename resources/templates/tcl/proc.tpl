proc
procedure definition
proc name {args} { }
