element
element with content
<name></name>
