xml
XML declaration
<?xml version="1.0" encoding="UTF-8"?>
