entity
Entity declaration
entity E is end E;
